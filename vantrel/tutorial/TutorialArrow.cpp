/*
 * Shows an arrow built from a dialog template, keeps one element of it bobbing, and places it over
 * something that lives in another coordinate space. show stores what to point at and starts the
 * tween; the owner then calls updatePosition, which also sets the scale. hide detaches the element
 * and forgets the target, but keeps the built element for the next show.
 */
#include "vantrel/tutorial/TutorialArrow.h"

#include <cmath>

#include "display/tween/RepeatTween.h"
#include "display/tween/RepeatTweenVars.h"
#include "display/tween/easing/Linear.h"
#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/tutorial/TutorialActionArrowData.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/ui/UITemplateManager.h"

namespace vantrel::tutorial {

using foundation::geom::Point;
using lumen::display::DisplayObject;

// No code here assigns _arrow: the build fills it by the name in this metadata, which must match
// ELEMENT character for character.
INJECT_CLASS(TutorialArrow, "com.tramlo.vantrel.tutorial.TutorialArrow", "com.tramlo.vantrel.ui.constructor.UIConstructor",
             R"({"vars":[{"name":"_arrow","metadata":[{"name":"IG","value":[{"key":"name","value":"TuroialArrowForAnim"}]}],"type":"lumen.display.DisplayObject"}]})")
    .ctor<>()
    .field("_arrow", &TutorialArrow::_arrow);

TutorialArrow::TutorialArrow() {
  name("TutorialArrow");
  touchable = false;
}

TutorialArrow::~TutorialArrow() {
  if (_arrow) tween::RepeatTween::killTweensOf(tween::TweenTarget(_arrow));
}

void TutorialArrow::setupIfNeed() {
  // _arrow doubles as the "built" mark, so a failed build is tried again on the next show.
  if (_arrow) return;
  auto* templates = ui::UITemplateManager::getInstance();
  if (!templates || !templates->hasLib(loader::CoreLoaderBase::DIALOGS) ||
      !templates->hasTemplateJson(loader::CoreLoaderBase::DIALOGS, TEMPLATE)) {
    Cc::errorch("Tutorial", std::string("No tutorial arrow template ") + TEMPLATE);
    return;
  }
  _template = templates->getTemplateData(loader::CoreLoaderBase::DIALOGS, TEMPLATE);
  try {
    setAtlases(loader::CoreLoaderBase::DIALOGS_ATLAS);
  } catch (const std::exception& e) {
    Cc::errorch("Tutorial", std::string("Tutorial arrow without its atlas: ") + e.what());
  }
  buildOrUpdateUI(_template);
  if (!_arrow) Cc::errorch("Tutorial", std::string(TEMPLATE) + " has no " + ELEMENT);
}

void TutorialArrow::show(float rotation, std::shared_ptr<domain::tutorial::TutorialActionArrowData> data,
                         const Point& point, std::shared_ptr<DisplayObject> target, graphics::layers::CellsLayer* grid) {
  _data = std::move(data);
  _point = point;
  _target = std::move(target);
  _grid = grid;
  _showed = true;
  setupIfNeed();
  this->rotation(rotation);
  if (!_arrow) return;
  addChild(_arrow);
  // A second show without a hide would otherwise leave two tweens driving the same y.
  tween::RepeatTween::killTweensOf(tween::TweenTarget(_arrow));
  _arrow->y(FROM_Y);
  auto vars = std::make_shared<tween::RepeatTweenVars>();
  vars->yoyo(true);
  vars->setRepeat(BOB_REPEAT);
  vars->prop("y", TO_Y).ease(tween::easing::Linear::easeNone);
  _tween = tween::RepeatTween::to(tween::TweenTarget(_arrow), BOB_TIME, vars);
}

void TutorialArrow::hide() {
  if (!_arrow || !_arrow->parent()) return;
  _arrow->removeFromParent(false);
  tween::RepeatTween::killTweensOf(tween::TweenTarget(_arrow));
  _tween = nullptr;
  _data = nullptr;
  _point = Point();
  _target = nullptr;
  _grid = nullptr;
  _showed = false;
}

DisplayObject* TutorialArrow::anchor() const {
  if (_target) return _target.get();
  if (_data && _data->cellPivot) return _grid;
  return nullptr;
}

void TutorialArrow::updatePosition() {
  Point at = _point;
  DisplayObject* from = anchor();
  // With cellPivot the point holds a column and row, not pixels; anchor() returned _grid here, so
  // it is not null.
  if (from && _data && !_target && _data->cellPivot)
    at = _grid->getPoint(static_cast<int>(_point.x), static_cast<int>(_point.y));
  if (from) {
    at = from->localToGlobal(at);
    if (parent()) at = parent()->globalToLocal(at);
  }
  setPosition(at);
  updateScale();
}

void TutorialArrow::updateScale() {
  const float scale = _data ? _data->scale : 1.f;
  DisplayObject* from = anchor();
  if (!from || !_arrow) {
    uiScale(scale);
    return;
  }
  // Measure at scale 1, so the result does not build on the scale left by the last call.
  uiScale(1);
  const float w = _arrow->width();
  if (!(w > 0)) {
    uiScale(scale);
    return;
  }
  Point a = from->localToGlobal(Point(0, 0));
  Point b = from->localToGlobal(Point(w, 0));
  if (parent()) {
    a = parent()->globalToLocal(a);
    b = parent()->globalToLocal(b);
  }
  // With w = 50, an anchor drawn at twice the parent's size spans 100, so a data scale of 0.8
  // gives 100 / 50 * 0.8 = 1.6.
  uiScale((b.x - a.x) / w * scale);
}

void TutorialArrow::updatePositions() {
  if (!_arrow) {
    UIConstructor::updatePositions();
    return;
  }
  // The base layout pass may move the element, so the tween's position is saved and put back.
  const float ax = _arrow->x(), ay = _arrow->y();
  UIConstructor::updatePositions();
  _arrow->x(ax);
  _arrow->y(ay);
}

void TutorialArrow::setPosition(const Point& point) {
  x(point.x);
  y(point.y);
}

}  // namespace vantrel::tutorial
