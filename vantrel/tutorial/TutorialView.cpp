/*
 * Puts the tutorial's visuals over the game: a dimming blocker with openings, the message, arrows,
 * a helping hand and the skip button. postConstruct() must run first, as it creates the parts the
 * other methods use without further checks. Each draw method prepares a drawer, which is kept in
 * _save so that resize() can render it again until the blocker is cleaned. The board and the
 * current screen are looked up through the state manager at each call, so nothing here holds on to
 * a level that has ended.
 */
#include "vantrel/tutorial/TutorialView.h"

#include <cmath>

#include "display/display/BaseLayer.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/TweenVars.h"
#include "foundation/Cc.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/SwipeAutoAnimation.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/tutorial/HelpersHand.h"
#include "vantrel/domain/tutorial/TutorialActionArrowData.h"
#include "vantrel/game/Direction.h"
#include "vantrel/tutorial/ITutorialManager.h"
#include "vantrel/tutorial/TutorialArrow.h"
#include "vantrel/tutorial/blockerData/ShowArrowData.h"
#include "vantrel/tutorial/TutorialLevelState.h"
#include "vantrel/tutorial/TutorialMessage.h"
#include "vantrel/tutorial/TutorialViewBlocker.h"
#include "vantrel/tutorial/drowers/DrawBlockerForUI.h"
#include "vantrel/tutorial/drowers/DrawCircle.h"
#include "vantrel/tutorial/drowers/DrawDialogBlocker.h"
#include "vantrel/tutorial/drowers/DrawFieldGrid.h"
#include "vantrel/tutorial/drowers/DrawMultiCircle.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/ui/field/interfaces/ITutorialSkipBtn.h"

namespace vantrel::tutorial {

using foundation::geom::Point;

// The injector is marked optional in the metadata, which is why its uses below check for null.
INJECT_CLASS(TutorialView, "com.tramlo.vantrel.tutorial.TutorialView", nullptr,
             R"({"vars":[{"name":"_injector","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"inject.Injector"}],)"
             R"("methods":[{"name":"postConstruct","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_injector", &TutorialView::_injector)
    .method("postConstruct", &TutorialView::postConstruct);

TutorialView::TutorialView() { name("TutorialView"); }

// A running fade may carry a callback bound to this view, so it is stopped before the parts go
// away.
TutorialView::~TutorialView() { resetTween(); }

void TutorialView::postConstruct() {
  // A second call would create the parts again and add duplicates to the view.
  if (_constructed) return;
  _constructed = true;
  if (auto* layers = dynamic_cast<app::M3ApplicationLayers*>(app::ApplicationLayers::getInstance())) {
    _tutorialLayer = layers->tutorialLayer.get();
    _tutorialLayerTop = layers->tutorialLayerTop.get();
  }
  _viewBlocker = std::make_shared<TutorialViewBlocker>();
  // A mapped message lets the game supply its own bubble. No mapping, another type or a failure
  // while creating it all end in the plain TutorialMessage, so _dialog is set from here on.
  try {
    if (_injector && _injector->hasMapping<ITutorialMessage>())
      _dialog = std::dynamic_pointer_cast<TutorialMessage>(_injector->getInstance<ITutorialMessage>());
  } catch (const std::exception& e) {
    Cc::errorch("Tutorial", std::string("Tutorial message not made: ") + e.what());
  }
  if (!_dialog) _dialog = std::make_shared<TutorialMessage>();
  _dialog->visible(false);
  _arrowContainer = std::make_shared<lumen::display::Sprite>();
  _arrowContainer->touchable = false;
  _helpersHand = std::make_shared<HelpersHand>();
  _skipParent = std::make_shared<lumen::display::Sprite>();
  // The order of adding sets the stacking: the blocker lies lowest, then the message and the
  // arrows, with the skip container on top.
  addChild(_viewBlocker);
  addChild(_dialog);
  addChild(_arrowContainer);
  addChild(_skipParent);
  _helpersHand->target(this);
  _dialog->viewBlocker(_viewBlocker.get());
  updateTutorialParent(false);
}

// Moves the view to the chosen layer. If that layer is missing, the view stays where it is.
void TutorialView::updateTutorialParent(bool top) {
  if (auto* layer = top ? _tutorialLayerTop : _tutorialLayer) layer->addChild(sharedFromThis<lumen::display::DisplayObject>());
}

state::StateManager* TutorialView::stateManager() const {
  auto* repository = domain::M3Repository::getInstance();
  return repository ? repository->stateManager() : nullptr;
}

state::LevelState* TutorialView::levelState() const {
  auto* states = stateManager();
  // The cast gives null on a screen that is not a level, and board() passes this on; callers treat
  // it as having no board.
  return states ? dynamic_cast<state::LevelState*>(states->currentState().get()) : nullptr;
}

graphics::FieldWrapper* TutorialView::board() const {
  auto* level = levelState();
  return level ? level->getGameField() : nullptr;
}

void TutorialView::showDialog(const std::string& text,
                              std::shared_ptr<domain::tutorial::TutorialActionDialogData> dialogData,
                              DisplayObjectPtr target, Callback onButtonClick) {
  auto* field = board();
  // Without a board the message gets no grid, and a message set to a cell then falls back to a
  // screen point.
  _dialog->show(text, std::move(dialogData), std::move(target), std::move(onButtonClick),
                field ? field->cells() : nullptr);
  updateDialogPosition();
}

void TutorialView::updateDialogTarget(DisplayObjectPtr target) { _dialog->updateTarget(std::move(target)); }

void TutorialView::hideDialog(Callback callback) {
  _dialog->hide();
  // Runs after the message is hidden, so the callback may open the next one.
  if (callback) callback();
}

void TutorialView::draw(const std::shared_ptr<drowers::DrowerBase>& drawer) {
  saveParams(drawer);
  applySave();
}

void TutorialView::placeHand(const std::string& direction, foundation::Object* target, const Point& point) {
  // An empty direction means no hand is wanted; whatever the hand showed before is not changed.
  if (direction.empty() || !_helpersHand) return;
  _helpersHand->setState(direction, target, point, 0);
}

// Starts from fully transparent, so the newly drawn blocker appears gradually instead of at once.
void TutorialView::fadeIn() {
  _viewBlocker->alpha(0);
  setBlockarerAplha(1);
}

void TutorialView::drawBlockerFromPoints(const std::vector<std::shared_ptr<TutorialCellData>>& points, Callback callback,
                                         const std::string& handDirection, std::optional<int> handCellX,
                                         std::optional<int> handCellY) {
  auto* field = board();
  if (!field || !field->cells()) {
    Cc::errorch("Tutorial", "drawBlockerFromPoints needs a level's board");
    // The callback still runs without a board, so whoever waits for it is not left hanging.
    if (callback) callback();
    return;
  }
  auto* cells = field->cells();
  draw(std::make_shared<drowers::DrawFieldGrid>(points, cells));
  // The hand needs a direction and both cell coordinates, none of them negative; otherwise just
  // the blocker is drawn.
  if (!handDirection.empty() && handCellX && handCellY && *handCellX >= 0 && *handCellY >= 0) {
    const Point p = cells->getPoint(*handCellX, *handCellY);
    // Fractions are dropped to place the hand on whole units: 37.8 becomes 37.
    placeHand(handDirection, cells, Point(std::trunc(p.x), std::trunc(p.y)));
  }
  _viewBlocker->alpha(0);
  // Called once the blocker is drawn but still transparent. It does not wait for the fade that
  // follows.
  if (callback) callback();
  setBlockarerAplha(1);
}

void TutorialView::drawCircleBlocker(DisplayObjectPtr sprite, int x, int y, int radius,
                                     const std::string& handDirection) {
  draw(std::make_shared<drowers::DrawCircle>(sprite, x, y, radius));
  placeHand(handDirection, sprite.get(), Point(static_cast<float>(x), static_cast<float>(y)));
  fadeIn();
}

void TutorialView::drawMultiCircleBlocker(const std::vector<std::shared_ptr<blockerData::CircleBlockerData>>& list) {
  draw(std::make_shared<drowers::DrawMultiCircle>(list));
  fadeIn();
}

void TutorialView::drawBlockerForButton(DisplayObjectPtr sprite, const foundation::geom::Rectangle& bounds,
                                        const std::string& handDirection, std::optional<float> handX,
                                        std::optional<float> handY, std::optional<bool> quick) {
  draw(std::make_shared<drowers::DrawBlockerForUI>(sprite, bounds));
  // A coordinate that was not given reaches the hand as -1.
  placeHand(handDirection, sprite.get(), Point(handX.value_or(-1.f), handY.value_or(-1.f)));
  if (quick.value_or(false)) {
    // Shown at once; a running fade is left alone.
    _viewBlocker->alpha(1);
    return;
  }
  fadeIn();
}

void TutorialView::drawBlocker(std::optional<float> alpha) {
  draw(std::make_shared<drowers::DrawDialogBlocker>());
  _viewBlocker->alpha(0);
  // The argument is the final opacity: 0.5 stops the fade at half, and no value means fully
  // opaque.
  setBlockarerAplha(alpha.value_or(1));
}

// The hand stops at once in both cases. With animation, the cleaning and the callback wait until
// the fade has ended; without it they run before this method returns.
void TutorialView::hideBlocker(Callback callback, bool animate) {
  if (_helpersHand) _helpersHand->stop();
  if (!animate) {
    blockerClean(std::move(callback));
    return;
  }
  // The lambda is mutable so that the captured callback can be moved on to blockerClean().
  setBlockarerAplha(0, [this, callback = std::move(callback)]() mutable { blockerClean(std::move(callback)); });
}

void TutorialView::resize() {
  if (!parent()) return;
  updateDialogPosition();
  updateArrowPosition();
  // Renders the saved drawer again, so the openings follow whatever they surround. After cleaning
  // there is none, and this does nothing.
  applySave();
  if (!_helpersHand) return;
  // The hand takes the board's size on a tutorial level, its own elsewhere.
  float scale = 1;
  if (auto* states = stateManager()) {
    auto* field = board();
    auto* level = dynamic_cast<TutorialLevelState*>(states->currentState().get());
    if (field && level && level->isTutorialState()) scale = field->scaleX();
  }
  _helpersHand->updateScale(scale);
  _helpersHand->updatePosition();
}

void TutorialView::showSwipe(graphics::SwipeAutoAnimation* animator, game::GameStone* stone,
                             const std::vector<game::GameStone*>& list, const std::vector<game::GameStone*>& stones) {
  _animator = animator;
  // A null animator still replaces the stored one, so a later hideSwipe() has nothing to stop.
  if (!_animator) return;
  // The animation borrows this view's hand, which has to be set before it starts.
  _animator->helpersHand(_helpersHand.get());
  _animator->animate(stone, list, stones, {}, true);
}

void TutorialView::hideSwipe() {
  if (_animator) _animator->stop();
}

void TutorialView::setSkipSettings(const std::shared_ptr<SkipSettingsData>& settings) {
  // Takes effect after showSkip() has found a button; settings passed earlier are dropped, not
  // kept.
  if (_skipBtn) _skipBtn->setSkipSettings(settings);
}

ui::field::interfaces::ITutorialSkipBtn* TutorialView::getBtnSkip(foundation::Object* ui) const {
  // Just the game field interface offers a skip button; other screens give null, and showSkip()
  // then ends without offering one.
  if (auto* board = dynamic_cast<ui::field::interfaces::IGameFieldUI*>(ui)) return board->tutorialSkip();
  return nullptr;
}

void TutorialView::showSkip(Callback callback) {
  auto* states = stateManager();
  auto* current = states ? states->currentState().get() : nullptr;
  foundation::Object* ui = current ? current->ui() : nullptr;
  _skipBtn = getBtnSkip(ui);
  if (!_skipBtn) return;
  // The interface, container and message come before showSkip(), which updates the scale from the
  // first two straight away.
  _skipBtn->setUI(dynamic_cast<ui::constructor::UIOrientation*>(ui));
  _skipBtn->setParent(_skipParent.get());
  _skipBtn->setDialog(_dialog);
  _skipBtn->showSkip(std::move(callback));
  // The blocker is given the container that now holds the button; hideSkip() takes it away again.
  _viewBlocker->addSkip(_skipParent.get());
}

void TutorialView::hideSkip() {
  if (!_skipBtn) return;
  _viewBlocker->removeSkip();
  _skipBtn->hide();
  // The button belongs to the screen, so the pointer is dropped as soon as it is handed back.
  _skipBtn = nullptr;
}

// Shows one arrow per valid entry. An entry with no data or no straight direction is logged and
// skipped, and the arrow at its index keeps its former state, because indexes are not shifted.
void TutorialView::showArrow(const std::vector<std::shared_ptr<blockerData::ShowArrowData>>& list) {
  auto* field = board();
  graphics::layers::CellsLayer* grid = field ? field->cells() : nullptr;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto& entry = list[i];
    const auto* data = entry ? entry->arrowData.get() : nullptr;
    const game::Direction* side = data && data->direction ? game::Direction::getDirectionByName(*data->direction) : nullptr;
    if (!side || !(game::Direction::isHorizontal(side) || game::Direction::isVertical(side))) {
      Cc::errorch("Tutorial", "Arrow " + std::to_string(i) + " needs a straight direction, not " +
                                  (data && data->direction ? *data->direction : std::string("none")));
      continue;
    }
    // The direction names the side of the point the arrow stands on: it points the other way.
    const game::Direction* pointing = game::Direction::invert(side);
    // An arrow without rotation points along (0, 1): atan2 gives pi/2 there, and subtracting pi/2
    // leaves 0. Pointing along (1, 0) gives -pi/2.
    const float rotation = static_cast<float>(std::atan2(pointing->y(), pointing->x()) - M_PI / 2);
    getArrow(i)->show(rotation, entry->arrowData, Point(static_cast<float>(data->pX), static_cast<float>(data->pY)),
                      entry->target, grid);
  }
  updateArrowPosition();
}

// Arrows are created on demand and reused by index: asking for index 2 on an empty list makes
// three. The list owns them, so callers get a plain pointer.
TutorialArrow* TutorialView::getArrow(std::size_t index) {
  while (_arrows.size() <= index) {
    auto arrow = std::make_shared<TutorialArrow>();
    if (_arrowContainer) _arrowContainer->addChild(arrow);
    _arrows.push_back(std::move(arrow));
  }
  return _arrows[index].get();
}

void TutorialView::hideArrow() {
  // Hidden arrows stay in the list for the next showArrow().
  for (const auto& arrow : _arrows) arrow->hide();
}

void TutorialView::updateArrowPosition() {
  for (const auto& arrow : _arrows)
    if (arrow->showed()) arrow->updatePosition();
}

bool TutorialView::isLastTimeTimeOut() const { return _dialog && _dialog->isLastTimeTimeOut(); }

void TutorialView::updateDialogPosition() {
  if (_dialog && _dialog->showed()) _dialog->updatePosition();
}

void TutorialView::resetTween() {
  // The check covers a view destroyed before postConstruct() created the blocker.
  if (_viewBlocker) tween::RepeatTween::killTweensOf(tween::TweenTarget(_viewBlocker.get()));
}

void TutorialView::setBlockarerAplha(float alpha, Callback onComplete) {
  // The previous fade is stopped first, so two never drive the opacity at the same time.
  resetTween();
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("alpha", alpha);
  if (onComplete)
    vars->onComplete(tween::core::TweenCallback::lambda([done = std::move(onComplete)] { done(); }));
  tween::RepeatTween::to(_viewBlocker.get(), FADE_TIME, vars);
}

// Returns the blocker to its idle state. Opacity goes back to 1 after the reset, undoing a
// fade-out. The saved drawer is dropped so that resize() does not bring the old picture back, and
// the callback comes last so that it may draw anew.
void TutorialView::blockerClean(Callback callback) {
  _viewBlocker->reset();
  _viewBlocker->alpha(1);
  _save = nullptr;
  if (_helpersHand) _helpersHand->target(this);
  hideSwipe();
  if (callback) callback();
}

void TutorialView::saveParams(const std::shared_ptr<drowers::DrowerBase>& drawer) {
  // Outside a level the drawer gets no field wrapper from here.
  if (auto* level = levelState()) drawer->fieldWrapper(level->getGameField());
  drawer->viewBlocker(_viewBlocker.get());
  drawer->helpersHand(_helpersHand.get());
  // A failed injection is logged and the drawer is kept, still holding the blocker and hand set
  // above.
  if (_injector) {
    try {
      _injector->injectInto(drawer);
    } catch (const std::exception& e) {
      Cc::errorch("Tutorial", std::string("Blocker drawer not injected: ") + e.what());
    }
  }
  _save = drawer;
}

void TutorialView::applySave() {
  if (_save) _save->render();
}

bool TutorialView::hitBlocker(const Point& globalPoint) {
  if (!_isTutorial || !_viewBlocker) return false;
  // The point arrives in global coordinates and the hit test expects the blocker's own, so it is
  // converted first. Outside a tutorial the answer is false whatever the point.
  return _viewBlocker->hitTest(_viewBlocker->globalToLocal(globalPoint), false) != nullptr;
}

}  // namespace vantrel::tutorial
