#include "pollek/graphics/states/PollekBonusState.h"

#include <algorithm>

#include "foundation/events/IEventDispatcher.h"
#include "foundation/memory/Recycler.h"
#include "foundation/misc/GlobalRandom.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/sound/Sounds.h"

namespace pollek::graphics::states {

PollekBonusState::PollekBonusState() = default;
PollekBonusState::~PollekBonusState() = default;

void PollekBonusState::start() {
  if (_ed) {
    vantrel::game::events::HeroEvent event(vantrel::game::events::HeroEvent::PLAY,
                                           vantrel::game::hero::HeroState::LAST_ACTION_TO_WIN_REPEAT);
    _ed->dispatchEvent(event);
  }
  BonusState::start();
}

void PollekBonusState::playSoundBonusAppear() {
  // The general random source: the level's generator stays the board's alone,
  // so a replay deals the same stones whatever the sounds drew.
  const auto& chords = vantrel::sound::Sounds::BONUS_APPEAR_AKKORDS;
  const int count = static_cast<int>(chords.size());
  const float pick = static_cast<float>(vantrel::misc::GlobalRandom::fraction()) * static_cast<float>(count);
  // A fraction just below 1 may round up to `count` as a float.
  const int index = std::clamp(static_cast<int>(pick), 0, count - 1);
  auto* repository = vantrel::domain::M3Repository::getInstance();
  vantrel::sound::SoundManager* sounds = repository ? repository->soundManager() : nullptr;
  if (sounds) sounds->playSound(chords[static_cast<std::size_t>(index)]);
}

INJECT_CLASS(PollekBonusState, "com.tramlo.pollek.graphics.states.PollekBonusState",
             "com.tramlo.vantrel.graphics.states.BonusState", "{}")
    // Made at each won level's end, in the middle of its move.
    .factory(0, [](const foundation::ValueArray&) { return foundation::memory::makeRecycled<PollekBonusState>(); });

}  // namespace pollek::graphics::states
