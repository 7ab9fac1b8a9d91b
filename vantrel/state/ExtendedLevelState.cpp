/*
 * Opens an ordinary level and stages its win on top of the shared level logic. When the preview
 * finishes, the goal dialog opens and a jingle plays with the gameplay music as its callback;
 * closing the dialog starts the timeline and then wakes the field and the boosters. On completion
 * the win is reported first, a presentation is chosen and delayed, and the presentation's window
 * calls back into the base class, which opens the win dialog. The delayed calls are bound to this
 * object, so both stop and the destructor must cancel them.
 */
#include "vantrel/state/ExtendedLevelState.h"

#include "display/game/Delayed.h"
#include "foundation/events/Event.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/DataSources.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/dataSourcesObjs/StarsDataSource.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/ActivateBoostersAction.h"
#include "vantrel/game/timeline/actions/view/ActivateFieldAction.h"
#include "vantrel/graphics/hero/CharacterController.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/state/M3StatesList.h"
#include "vantrel/ui/constructor/elements/UIElement.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/ui/field/interfaces/IOpponentPanels.h"
#include "vantrel/ui/field/lumenImp/GameFieldUIAnimator.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace vantrel::state {

using namespace vantrel::windows::dialogManager::dialogWindowParams;

namespace {
// Kept in the int field _presentation, whose initial 0 is NONE. onLevelComplete sets BOSS or
// TRIPLE_STAR before it queues presentWin, which treats every value other than BOSS as the triple
// star.
enum Presentation { NONE = 0, BOSS = 1, TRIPLE_STAR = 2 };
}

// Repeats the cancellation done in stop, because a state can be destroyed without having been
// stopped and a call still waiting would then reach a dead object.
ExtendedLevelState::~ExtendedLevelState() {
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &ExtendedLevelState::presentWin));
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &ExtendedLevelState::superOnLevelComplete));
}

// The pending calls go first: the base then takes down the screen, the counter and the injector
// that a late win presentation would still read.
void ExtendedLevelState::stop() {
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &ExtendedLevelState::presentWin));
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &ExtendedLevelState::superOnLevelComplete));
  TutorialLevelState::stop();
}

std::string ExtendedLevelState::stateName() const { return M3StatesList::LEVEL_STATE; }

// Calls LevelState by name, so an override in TutorialLevelState is passed over. That base step
// queues the field's deactivation, and the field stays that way until dialogsOnStartClosed queues
// its activation.
void ExtendedLevelState::onLevelPreviewFinish(foundation::events::Event& event) {
  LevelState::onLevelPreviewFinish(event);
  if (_dialogManager) {
    // The window may outlive the state, so its close handler holds a weak pointer and does nothing
    // once the state is gone.
    std::weak_ptr<ExtendedLevelState> self = sharedFromThis<ExtendedLevelState>();
    auto params = std::make_shared<GameGoalWindowParams>(
        [self] {
          if (auto state = self.lock()) state->onCloseGameGoal();
        },
        goalRefs());
    _dialogManager->createWindow("GoalTemplate", params, true);
  }
  playGameGoalSounds();
}

void ExtendedLevelState::playGameGoalSounds() {
  bool boss = false;
  // The mapping is tested before the controller is asked for: a level whose injector does not map
  // one counts as no boss level and gets the "start" jingle.
  if (_gameInjector && _gameInjector->hasMapping(inject::reflection::classOf<game::core::controllers::bossFight::BossFightController>()))
    if (auto controller = _gameInjector->getInstance<game::core::controllers::bossFight::BossFightController>())
      boss = controller->isBossLevel();
  if (_soundManager)
    _soundManager->playJingle(boss ? "evil_actress" : "start",
                              sound::SoundManager::Callback0(this, &ExtendedLevelState::playMainTheme));
  else
    playMainTheme();
}

void ExtendedLevelState::playMainTheme() {
  if (_soundManager) _soundManager->playMusic("music_gameplay");
}

// Reached through onCloseGameGoal. The game is started before the two activations are queued, the
// field ahead of the boosters.
void ExtendedLevelState::dialogsOnStartClosed() {
  if (!_timeline) return;
  _timeline->startGame();
  _timeline->addAction(std::make_shared<game::timeline::actions::view::ActivateFieldAction>("DEFAULT"), 0);
  _timeline->addAction(std::make_shared<game::timeline::actions::view::ActivateBoostersAction>(), 0);
}

// A boss_ai or boss_fight level waits 0.6 s for its panel and presents BOSS; with both flags the
// waits add up to 1.2 s. Any other level is judged by its score: with gold at 3000, 2999 points go
// straight to the win dialog, while 3000 points send the character out and present TRIPLE_STAR.
void ExtendedLevelState::onLevelComplete(foundation::events::Event&) {
  // The win is saved before it is presented: a kill during the presentation
  // must not cost it, nor the life "level.begin" reserved.
  reportWin();
  float delay = 0;
  const bool bossAI = _builderDO && _builderDO->gameModeBossAI;
  const bool bossFight = _builderDO && _builderDO->gameModeBossFight;
  // The boss's panel slides away before the win is presented.
  if (bossAI) {
    slideOut(_ui ? dynamic_cast<ui::constructor::elements::UIElement*>(_ui->bossAIPanel()) : nullptr);
    delay += BOSS_PANEL_DELAY;
  }
  if (bossFight) {
    slideOut(_ui ? dynamic_cast<ui::constructor::elements::UIElement*>(_ui->heroContainer()) : nullptr);
    delay += BOSS_PANEL_DELAY;
  }
  if (!bossAI && !bossFight) {
    // Reaching the threshold exactly counts as gold. Without star data the threshold is 0, so a
    // score of zero or more takes the triple-star path.
    if (scores() < goldThreshold()) {
      _presentation = NONE;
      if (delay > 0)
        game::Delayed::call0(delay, game::Delayed::Callback0(this, &ExtendedLevelState::superOnLevelComplete));
      else
        superOnLevelComplete();
      return;
    }
    delay += characterOut();
    _presentation = TRIPLE_STAR;
  } else {
    _presentation = BOSS;
  }
  game::Delayed::call0(delay, game::Delayed::Callback0(this, &ExtendedLevelState::presentWin));
}

// Does nothing when the screen, its animator or the panel is absent. The caller adds its delay all
// the same, so the timing of the win does not depend on the panel.
void ExtendedLevelState::slideOut(ui::constructor::elements::UIElement* panel) {
  auto* slides = _ui ? _ui->animationController() : nullptr;
  if (slides && panel) slides->animate(panel, 0, ui::field::lumenImp::GameFieldUIAnimator::OFFSET);
}

float ExtendedLevelState::characterOut() {
  using graphics::hero::CharacterController;
  // The level's own character leaves and tells how long it takes; without
  // one (a level built without its view classes) the wait is the same.
  if (_gameInjector && _gameInjector->hasMapping(inject::reflection::classOf<CharacterController>()))
    if (auto character = _gameInjector->getInstance<CharacterController>()) return character->characterOut();
  return CHARACTER_OUT_DELAY;
}

// Runs after the delay and reads the choice from _presentation, since the delayed call carries no
// argument. The window gets superOnLevelComplete as its callback, again through a weak pointer.
void ExtendedLevelState::presentWin() {
  std::weak_ptr<ExtendedLevelState> self = sharedFromThis<ExtendedLevelState>();
  auto params = std::make_shared<AnimationDialogParams>(
      [self](const foundation::Value&) {
        if (auto state = self.lock()) state->superOnLevelComplete();
      },
      foundation::Value());
  if (_presentation == BOSS)
    showGameWinBossAnimation(params);
  else
    showGameTripleStarAnimation(params);
}

void ExtendedLevelState::showGameWinBossAnimation(const std::shared_ptr<foundation::Object>& params) {
  if (_dialogManager) _dialogManager->createWindow("GameWinBossAnimationTemplate", params);
}

void ExtendedLevelState::showGameTripleStarAnimation(const std::shared_ptr<foundation::Object>& params) {
  if (_dialogManager) _dialogManager->createWindow("PopupAnimationTripleStar", params);
}

// The event that reported the win is long over, so a fresh one is made for the base handler.
// Naming LevelState keeps the call from re-entering onLevelComplete above, and the base's own
// reportWin finds the result already sent.
void ExtendedLevelState::superOnLevelComplete() {
  foundation::events::Event event("levelComplete");
  LevelState::onLevelComplete(event);
}

INJECT_CLASS(ExtendedLevelState, "com.tramlo.vantrel.state.ExtendedLevelState", "com.tramlo.vantrel.tutorial.TutorialLevelState",
             nullptr)
    .ctor<>();

}  // namespace vantrel::state
