/*
 * Sets off the start boosters one kind after another and then hands the board back to the player.
 * The first action locks falling, schedules the explosions of each kind on a fixed rhythm and
 * files the two closing actions. The end action makes sure a cycle is running, reactivates the
 * field and later lifts the fall lock; the finish action announces that the boosters are done.
 */
#include "vantrel/game/timeline/actions/StartBoostersReleaseAction.h"

#include <algorithm>
#include <utility>

#include "foundation/events/IEventDispatcher.h"
#include "vantrel/game/Exploder.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/DelayedAddExplodeAction.h"
#include "vantrel/game/timeline/actions/FallStonesSetLockAction.h"
#include "vantrel/game/timeline/actions/view/ActivateFieldAction.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace vantrel::game::timeline::actions {

StartBoostersReleaseAction::StartBoostersReleaseAction(ExplosionLists explosions, float characterOut)
    : _explosions(std::move(explosions)), _characterOut(characterOut) {}
StartBoostersReleaseAction::~StartBoostersReleaseAction() = default;

// The show time depends on the number of kinds, clamped to 1 to 3: two kinds use SHOW_TIMES[1],
// five use SHOW_TIMES[2], and zero is treated as one, which keeps the index inside the table.
float StartBoostersReleaseAction::rhythmStart(float characterOut, std::size_t kinds) {
  const std::size_t show = std::clamp<std::size_t>(kinds, 1, 3) - 1;
  return characterOut + START_TIME + SHOW_TIMES[show];
}

// The rhythm is that of the first cycle whatever the number of kinds.
float StartBoostersReleaseAction::releaseTime(std::size_t index) {
  // Index 0 goes off after one CYCLE_IN, and each later kind one full in-and-out cycle after the
  // one before; index 2 gives three CYCLE_IN plus two CYCLE_OUT.
  return CYCLE_IN + (CYCLE_IN + CYCLE_OUT) * static_cast<float>(index);
}

float StartBoostersReleaseAction::endTime(std::size_t kinds) { return PAUSE * static_cast<float>(kinds); }

// On a boss level, as told by either controller, there is no character time to wait for, so the
// result is zero. Without a factory the normal time applies.
float StartBoostersReleaseAction::characterOutTime(const ActionsFactory* factory) {
  if (!factory) return CHARACTER_OUT;
  const bool boss = (factory->bossFightController && factory->bossFightController->isBossLevel()) ||
                    (factory->bossAIController && factory->bossAIController->isBossLevel());
  return boss ? 0.f : CHARACTER_OUT;
}

void StartBoostersReleaseAction::execute() {
  // Leaves before the lock is filed, so an empty list never locks falling with no end action to
  // lift it.
  if (!factory || !factory->timeline || _explosions.empty()) return;
  GameTimeline& timeline = *factory->timeline;
  // What the boosters clear waits until all have gone off.
  timeline.addAction(std::make_shared<FallStonesSetLockAction>(true), 0);
  const float start = rhythmStart(_characterOut, _explosions.size());
  // The outer index is the kind: explosions in the same inner list share one release time and go
  // off together.
  for (std::size_t i = 0; i < _explosions.size(); ++i)
    for (const auto& explosion : _explosions[i]) {
      auto release = std::make_shared<DelayedAddExplodeAction>(explosion, true);
      // The exploder, when there is one, does the filing; otherwise the release goes straight to
      // the timeline at the same time.
      if (factory->exploder)
        factory->exploder->addActionToTimeline(release, start + releaseTime(i));
      else
        timeline.addAction(release, start + releaseTime(i));
    }
  // Counted from the number of lists, not from the last release, so an empty inner list still
  // takes up its share of time.
  const float end = start + endTime(_explosions.size());
  timeline.addAction(std::make_shared<StartBoostersEndAction>(), end);
  timeline.addAction(std::make_shared<StartBoostersFinishAction>(), end + FINISH_DELAY);
}

StartBoostersEndAction::StartBoostersEndAction() = default;
StartBoostersEndAction::~StartBoostersEndAction() = default;

void StartBoostersEndAction::execute() {
  if (!factory || !factory->timeline) return;
  GameTimeline& timeline = *factory->timeline;
  // A cycle already under way is left alone; otherwise one is started before the field opens.
  if (!timeline.cycleStarted()) timeline.startCycle(3);
  timeline.addAction(std::make_shared<view::ActivateFieldAction>(LOCK_KEY), 0);
  // Falling resumes RELEASE_FALL_DELAY after this action, later than the field's activation, which
  // is filed with no delay.
  timeline.addAction(std::make_shared<FallStonesSetLockAction>(false), RELEASE_FALL_DELAY);
}

StartBoostersFinishAction::StartBoostersFinishAction() = default;
StartBoostersFinishAction::~StartBoostersFinishAction() = default;

void StartBoostersFinishAction::execute() {
  // The event is the only effect here, so without a dispatcher listeners hear nothing.
  if (!factory || !factory->ed) return;
  graphics::M3GameEvent finished(graphics::M3GameEvent::START_BOOSTER_FINISHED);
  factory->ed->dispatchEvent(finished);
}

}  // namespace vantrel::game::timeline::actions
