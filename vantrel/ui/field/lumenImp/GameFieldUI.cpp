/*
 * Passes game events on to the panels around the board and places the board itself. Counter
 * updates and move results arrive as calls and go straight to the object a panel getter returns;
 * the panel getters defined here share one _placeHolder, and a subclass can override them. Two
 * dispatchers are kept apart: showing and hiding are announced on the layer's own _dispatcher,
 * while hero reactions and board resizing go out on the injected _ed. The injected pointers are
 * registered as optional, so the methods test them before use.
 */
#include "vantrel/ui/field/lumenImp/GameFieldUI.h"

#include "foundation/events/EventDispatcher.h"
#include "inject/Injector.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/DataSources.h"
#include "vantrel/app/Repository.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/tutorial/HelpersHand.h"
#include "vantrel/ui/field/GameFieldUITempPlaceHolder.h"
#include "vantrel/ui/field/events/GameFieldUIEvent.h"

namespace vantrel::ui::field::lumenImp {

using game::LevelCounter;

// Both shared objects exist from construction on, so the getters, showUI and hideUI can use them
// without a null test, even before injection has filled the other pointers.
GameFieldUI::GameFieldUI()
    : _dispatcher(std::make_shared<foundation::events::EventDispatcher>()),
      _placeHolder(std::make_shared<GameFieldUITempPlaceHolder>()) {
  enableTextBatch(true);
}

GameFieldUI::~GameFieldUI() = default;

void GameFieldUI::dispose() { UIOrientation::dispose(); }

// Worked out from the controllers on each call, not read from _currentMode. The order settles
// overlaps: a boss level that is also hard reports "bossFight". A null controller or data source
// just skips its test, so with none of them injected the answer is "normal".
std::string GameFieldUI::getCurrentMode() const {
  if (_bossFight && _bossFight->isBossLevel()) return MODE_BOSS_FIGHT;
  if (_bossFightAI && _bossFightAI->isBossLevel()) return MODE_BOSS_FIGHT_AI;
  if (_dataSources && _dataSources->hardLevel()) return MODE_HARD;
  return MODE_NORMAL;
}

// The constructor doesn't call this, so helpersHand() answers null until it has run. A second call
// replaces the hand with a new one.
void GameFieldUI::initHelpersHand() {
  _helpersHand = std::make_shared<tutorial::HelpersHand>();
  _helpersHand->target(this);
}

void GameFieldUI::setState(state::GameState*) {}
void GameFieldUI::resize(int, int) {}
void GameFieldUI::clearContainer() {}
void GameFieldUI::updateGameInjection(inject::Injector*) {}
void GameFieldUI::updateGameMode() {}
void GameFieldUI::update() {}
void GameFieldUI::updateBossProgress() {}

// The same list goes to both requirements() and bossPanel(). With the getters of this class, all
// five calls land on the one placeholder, each through a different interface.
void GameFieldUI::updateAllCounters(const interfaces::RequirementList& list) {
  // Each getter is asked afresh: a screen may answer none for a panel its
  // template lacks.
  if (scoresPanel()) scoresPanel()->updateCounter();
  if (movesPanel()) movesPanel()->updateMovesCount();
  if (requirements()) requirements()->setRequirements(list);
  if (bossAIPanel()) bossAIPanel()->updateCounters();
  if (bossPanel()) bossPanel()->setRequirements(list);
}

// Narrower than updateAllCounters: no list is passed, and the score, moves and boss panels are
// left alone.
void GameFieldUI::updateCounters() {
  if (requirements()) requirements()->updateCounters();
  if (bossAIPanel()) bossAIPanel()->updateCounters();
}

void GameFieldUI::updateByRequirement(const std::shared_ptr<game::requirements::LevelRequirement>& requirement) {
  if (requirements()) requirements()->updateByRequirement(requirement);
  if (bossAIPanel()) bossAIPanel()->updateCounters();
}

void GameFieldUI::onEndMove(LevelCounter* counter, bool moveSuccessed) {
  // An unset mode compares unequal to the wrapped constant, so a counter without a mode stops here
  // too.
  if (!counter || counter->mode() != std::optional<std::string>(LevelCounter::MODE_MOVES)) return;
  // With 30 moves granted and 25 made, left is 5: the hero event goes out, and an unsuccessful
  // move also animates a booster. With 26 made, left is 4, and only the booster can still react.
  const int left = counter->getValue(LevelCounter::HAS_MOVES) - counter->getValue(LevelCounter::MOVE_COUNT);
  // A level with a move limit always has its booster panel (or the stand-by one).
  if (left <= LAST_MOVES && !moveSuccessed) boostersPanel()->animateBooster();
  // Tested for equality so that the moves after this one don't send the event again. Whether the
  // move succeeded plays no part.
  if (left == LAST_MOVES && _ed) {
    game::events::HeroEvent event(game::events::HeroEvent::PLAY, game::hero::HeroState::LAST_5_MOVES);
    _ed->dispatchEvent(event);
  }
}

// The animate argument is ignored: visibility switches at once and SHOW_COMPLETE is sent within
// the same call, so a listener has to be on dispatcher() beforehand. hideUI works the same way.
void GameFieldUI::showUI(std::optional<bool>) {
  visible(true);
  events::GameFieldUIEvent event(events::GameFieldUIEvent::SHOW_COMPLETE);
  _dispatcher->dispatchEvent(event);
}

void GameFieldUI::hideUI(std::optional<bool>) {
  visible(false);
  events::GameFieldUIEvent event(events::GameFieldUIEvent::HIDE_COMPLETE);
  _dispatcher->dispatchEvent(event);
}

std::optional<foundation::geom::Point> GameFieldUI::getTargetPointForPoster() const {
  return foundation::geom::Point(0, 0);
}

// Without a board or an anchor nothing moves. The anchor's position and scaleX are multiplied by
// the layer's scale: an anchor at x 200 under a uiScale() of 1.5 puts the board at 300.
void GameFieldUI::resizeGameField() {
  if (!_gameField || !_fieldAnhor) return;
  const double s = uiScale();
  const auto* repository = app::Repository::getInstance();
  // The stage size is passed on without the layer's scale, and as 0 by 0 when there is no
  // repository.
  const float width = repository ? static_cast<float>(repository->stageWidth()) : 0;
  const float height = repository ? static_cast<float>(repository->stageHeight()) : 0;
  _gameField->resize(static_cast<float>(_fieldAnhor->x() * s), static_cast<float>(_fieldAnhor->y() * s),
                     static_cast<float>(_fieldAnhor->scaleX() * s), width, height);
}

void GameFieldUI::onPositionUpdated() {
  // The board is resized before the event goes out, so listeners find it already in its new place.
  resizeGameField();
  if (_ed) {
    graphics::M3GameEvent event(graphics::M3GameEvent::FIELD_RESIZE_COMPLETE);
    _ed->dispatchEvent(event);
  }
}

// The getters hand out raw pointers into objects this layer owns. Callers must not delete them or
// keep them beyond the layer's life.
interfaces::IRequirementsPanel* GameFieldUI::requirements() const { return _placeHolder.get(); }
interfaces::IBoostersPanel* GameFieldUI::boostersPanel() const { return _placeHolder.get(); }
interfaces::IScorePanel* GameFieldUI::scoresPanel() const { return _placeHolder.get(); }
interfaces::IMovesPanel* GameFieldUI::movesPanel() const { return _placeHolder.get(); }
interfaces::IHeroContainer* GameFieldUI::heroContainer() const { return _placeHolder.get(); }
interfaces::ISettingPanel* GameFieldUI::settingPanel() const { return _placeHolder.get(); }
interfaces::IRequirementsPanelBossFight* GameFieldUI::bossPanel() const { return _placeHolder.get(); }
interfaces::IRequirementsPanelBossAI* GameFieldUI::bossAIPanel() const { return _placeHolder.get(); }
interfaces::IComboPointPanel* GameFieldUI::comboPoint() const { return _placeHolder.get(); }
interfaces::ITutorialSkipBtn* GameFieldUI::tutorialSkip() const { return _placeHolder.get(); }
interfaces::IBalconyContainerUI* GameFieldUI::balcony() const { return _placeHolder.get(); }
foundation::events::IEventDispatcher* GameFieldUI::dispatcher() const { return _dispatcher.get(); }

// Builds the JSON for one optional injected field. It relies on adjacent string literals being
// joined, so both arguments must be literals, not variables.
#define GAME_FIELD_I(field, type) \
  R"({"name":")" field R"(","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":")" type R"("})"

// Each name in the JSON also has a .field binding below, so a new injected member needs both. The
// anchor's element name is written out here a second time; a change to FIELD_ANCHOR has to be made
// here as well.
INJECT_CLASS(GameFieldUI, "com.tramlo.vantrel.ui.field.lumenImp.GameFieldUI",
             "com.tramlo.vantrel.ui.constructor.UIOrientation",
             R"({"vars":[)" GAME_FIELD_I("_gameField", "com.tramlo.vantrel.graphics.FieldWrapper")
             "," GAME_FIELD_I("_gameInjector", "inject.Injector")
             "," GAME_FIELD_I("_dialogManager", "com.tramlo.vantrel.windows.dialogManager.DialogManager")
             "," GAME_FIELD_I("_dataSources", "com.tramlo.vantrel.DataSources")
             "," GAME_FIELD_I("_bossFight", "com.tramlo.vantrel.game.core.controllers.bossFight.BossFightController")
             "," GAME_FIELD_I("_bossFightAI", "com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController")
             "," GAME_FIELD_I("_ed", "foundation.events.IEventDispatcher")
             R"(,{"name":"_fieldAnhor","metadata":[{"name":"IG","value":[{"key":"name","value":"ContainerGamefield"}]}],"type":"lumen.display.DisplayObject"}]})")
    .ctor<>()
    .field("_gameField", &GameFieldUI::_gameField)
    .field("_gameInjector", &GameFieldUI::_gameInjector)
    .field("_dialogManager", &GameFieldUI::_dialogManager)
    .field("_dataSources", &GameFieldUI::_dataSources)
    .field("_bossFight", &GameFieldUI::_bossFight)
    .field("_bossFightAI", &GameFieldUI::_bossFightAI)
    .field("_ed", &GameFieldUI::_ed)
    .field("_fieldAnhor", &GameFieldUI::_fieldAnhor);

#undef GAME_FIELD_I

}  // namespace vantrel::ui::field::lumenImp
