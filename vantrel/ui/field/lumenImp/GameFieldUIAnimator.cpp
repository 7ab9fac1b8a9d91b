/*
 * Moves a list of panels between their template places and points OFFSET away, and reports the end
 * by timer rather than from the tweens. initialise() must run first to fill _animate; after that
 * the play methods pass each entry through slideAll to animate, and _current records the last
 * direction started.
 */
#include "vantrel/ui/field/lumenImp/GameFieldUIAnimator.h"

#include "display/game/Delayed.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Power1.h"
#include "foundation/Callback.h"
#include "vantrel/ui/constructor/TemplateLayer.h"
#include "vantrel/ui/constructor/elements/UIElement.h"
#include "vantrel/ui/field/lumenImp/GameFieldUI.h"

namespace vantrel::ui::field::lumenImp {

GameFieldUIAnimator::GameFieldUIAnimator(GameFieldUI* ui) : _ui(ui) {}

// The delayed call refers to this object by raw pointer, so a pending one must be cancelled before
// the object goes.
GameFieldUIAnimator::~GameFieldUIAnimator() {
  game::Delayed::killCallsTo(foundation::Callback<void()>(this, &GameFieldUIAnimator::dispatchCompleteEvent));
}

// Calls a virtual method, which is why the list isn't gathered in the constructor: there the base
// version would run and return an empty list.
void GameFieldUIAnimator::initialise() {
  _animate = getObjectsToAnimate();
  inited = true;
}

std::vector<std::shared_ptr<lumen::display::DisplayObject>> GameFieldUIAnimator::getObjectsToAnimate() { return {}; }

void GameFieldUIAnimator::killAnimations() {
  for (const auto& object : _animate)
    if (object) tween::RepeatTween::killTweensOf(tween::TweenTarget(object));
}

void GameFieldUIAnimator::slideAll(double from, double to) {
  for (const auto& object : _animate) animate(dynamic_cast<constructor::elements::UIElement*>(object.get()), from, to);
}

// A repeated show returns early and schedules no further "complete". _current starts at 0, so the
// first call runs whether it is a show or a hide.
void GameFieldUIAnimator::playShowAnimation() {
  if (_current == SHOWED) return;
  slideAll(-OFFSET, 0);
  _current = SHOWED;
  game::Delayed::call0(ANIMATION_LENGTH,
                       foundation::Callback<void()>(this, &GameFieldUIAnimator::dispatchCompleteEvent));
}

void GameFieldUIAnimator::playHideAnimation() {
  if (_current == HIDED) return;
  slideAll(0, OFFSET);
  _current = HIDED;
  game::Delayed::call0(ANIMATION_LENGTH,
                       foundation::Callback<void()>(this, &GameFieldUIAnimator::dispatchCompleteEvent));
}

void GameFieldUIAnimator::dispatchCompleteEvent() {
  foundation::events::Event event(foundation::events::Event::COMPLETE);
  dispatchEvent(event);
}

void GameFieldUIAnimator::animate(constructor::elements::UIElement* obj, double from, double to) {
  if (!obj || !obj->templateLayer || !_ui) return;
  // Keep the layer alive while the element is moved back to its place.
  const std::shared_ptr<constructor::TemplateLayer> layer = obj->templateLayer;
  // Offsets are measured from the template place, so a panel caught in mid-slide doesn't carry its
  // displacement into the next one.
  _ui->updateLayerPositions(*layer, *obj);
  const double x0 = obj->x(), y0 = obj->y();
  auto vars = std::make_shared<tween::TweenVars>();
  vars->ease(tween::easing::Power1::easeOut);
  // A left panel at x 20 shows by sliding from -280 to 20 and hides by sliding from 20 to -280.
  // For a right panel f is -1, so it comes from 320 and leaves to 320. Centred panels move
  // vertically, and those not aligned to the bottom use the top edge.
  if (layer->hAlign != "center") {
    const double f = layer->hAlign == "left" ? 1 : -1;
    obj->x(static_cast<float>(x0 + f * from));
    vars->prop("x", static_cast<float>(x0 - f * to));
  } else {
    const double f = layer->vAlign == "bottom" ? -1 : 1;
    obj->y(static_cast<float>(y0 + f * from));
    vars->prop("y", static_cast<float>(y0 - f * to));
  }
  tween::Tween::to(obj->sharedFromThis<constructor::elements::UIElement>(), ANIMATION_LENGTH, vars);
}

}  // namespace vantrel::ui::field::lumenImp
