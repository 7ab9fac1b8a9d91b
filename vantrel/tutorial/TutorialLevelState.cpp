/*
 * Runs a level that a tutorial can drive. The start, show, builder and finish hooks ask
 * isTutorialState() before adding tutorial behaviour, so an ordinary level keeps the parent's
 * result. Control reaches the board through the timeline: startTutorial() raises its tutorial flag
 * and queues the activating actions, and completeTutorial() lowers the flag again. Progress is
 * reported outwards by events dispatched from the state itself.
 */
#include "vantrel/tutorial/TutorialLevelState.h"

#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/game/data/AvailableMoveStonesCommandData.h"
#include "vantrel/analytics/CategoryTutorial.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/SetAvailableMoveStonesAction.h"
#include "vantrel/game/timeline/actions/view/ActivateBoostersAction.h"
#include "vantrel/game/timeline/actions/view/ActivateFieldAction.h"
#include "vantrel/game/timeline/replay/StartAnalizeCombinationsAction.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/tutorial/TutorialEvent.h"
#include "vantrel/tutorial/TutorialEventData.h"

namespace vantrel::tutorial {

namespace actions = game::timeline::actions;

TutorialLevelState::~TutorialLevelState() = default;

std::string TutorialLevelState::stateName() const { return STATE_NAME; }

void TutorialLevelState::start() {
  if (!isTutorialState()) {
    LevelState::start();
    return;
  }
  checkOpenBooster();
  LevelState::start();
  if (_ed) {
    graphics::M3GameEvent event("lockHints");
    _ed->dispatchEvent(event);
  }
  analytics::CategoryTutorial::startLevelEvent(_level);
}

void TutorialLevelState::show() {
  if (isTutorialState()) playMusicAtTheBeginningState();
  GameState::show();
}

void TutorialLevelState::stop() {
  // Every level state says so; only a level step bound to this one listens.
  TutorialEvent event(TutorialEvent::TUTORIAL_LEVEL_STOP, std::make_shared<TutorialEventData>(false, _level));
  // Sent before the parent's stop, so listeners hear of it while LevelState has not yet begun its
  // own stopping.
  dispatchEvent(event);
  LevelState::stop();
}

void TutorialLevelState::playMusicAtTheBeginningState() { playMainTheme(); }

void TutorialLevelState::playMainTheme() {
  if (_soundManager) _soundManager->playMusic(MAIN_THEME);
}

std::shared_ptr<FieldBuilderDO> TutorialLevelState::prepareBuilderDO(const domain::UserLevel* userLevel) {
  auto builder = LevelState::prepareBuilderDO(userLevel);
  // The parent may return no builder, and that null is passed on unchanged.
  if (builder && isTutorialState()) builder->hand = false;
  return builder;
}

void TutorialLevelState::tutorialFinish() {
  if (!isTutorialState()) return;
  foundation::events::Event event(TutorialEvent::TUTORIAL_LEVEL_FINISHED);
  dispatchEvent(event);
  analytics::CategoryTutorial::finishLevelEvent(_level);
}

void TutorialLevelState::startTutorial() {
  // An inactive state or a missing timeline leaves everything untouched, and no started event goes
  // out.
  if (!active() || !_timeline) return;
  // Raised before startGame() so that the timeline is already in tutorial mode when the game
  // starts.
  _timeline->tutorial = true;
  _timeline->startGame();
  _timeline->addAction(std::make_shared<actions::view::ActivateFieldAction>("DEFAULT"), 0);
  _timeline->addAction(std::make_shared<actions::view::ActivateBoostersAction>(), 0);
  foundation::events::Event event(TutorialEvent::TUTORIAL_LEVEL_STARTED);
  dispatchEvent(event);
}

// Hands the board back to normal play. The analysis of combinations is queued when no cycle has
// started yet; a cycle already under way gets no second one.
void TutorialLevelState::completeTutorial() {
  if (!_timeline) return;
  _timeline->tutorial = false;
  if (!_timeline->cycleStarted())
    _timeline->addAction(std::make_shared<game::timeline::replay::StartAnalizeCombinationsAction>(), 0);
}

void TutorialLevelState::setAvailableMoveStones(std::shared_ptr<game::data::AvailableMoveStonesCommandData> data) {
  if (!_timeline || !data) return;
  _timeline->addAction(std::make_shared<actions::SetAvailableMoveStonesAction>(std::move(data)), 0);
}

// Plays the opening effect when the previous level has just unlocked a booster. With _level 12,
// level 11 must be completed and level 12 recorded but not completed; the repository is then asked
// about level 11. Replaying a completed level 12 stops earlier, so the effect is not repeated.
void TutorialLevelState::checkOpenBooster() {
  auto* repository = domain::M3Repository::getInstance();
  auto* user = repository->user();
  if (!user) return;
  const auto previous = user->findLevel(_level - 1);
  if (!previous || !previous->completed()) return;
  // No record of this level yet: nothing tells whether it was completed, so no effect.
  const auto current = user->findLevel(_level);
  if (!current || current->completed()) return;
  if (const auto booster = repository->unlockBoosterOnCurrentLevel(_level - 1)) addOpenEffect(*booster);
}

// The booster's name is ignored here: the same sound serves them all, and an override can tell
// them apart.
void TutorialLevelState::addOpenEffect(const std::string&) {
  if (_soundManager) _soundManager->playSound(OPEN_BOOSTER_SOUND);
}

INJECT_CLASS(TutorialLevelState, "com.tramlo.vantrel.tutorial.TutorialLevelState", "com.tramlo.vantrel.state.LevelState",
             nullptr)
    .ctor<>();

}  // namespace vantrel::tutorial
