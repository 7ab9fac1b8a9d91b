/*
 * Checks that tweens read and write objects through the property tables their classes publish.
 * FakeDisplay gets the shared display properties and ProgressView adds two of its own, so a lookup
 * on a ProgressView finds both sets. The tables are filled by static initialisers in this
 * translation unit, and the tests then run tweens half way with step() and compare values.
 */
#include "TweenFixture.h"
#include "display/tween/DisplayProperties.h"
#include "display/tween/PropertyTable.h"
#include "support/ErrorText.h"

using namespace tween;

namespace {

// Stands in for the display list's display object: six properties in the
// name() / name(v) accessor style.
class FakeDisplay : public foundation::Object {
 public:
  float x() const { return _x; }
  void x(float v) { _x = v; }
  float y() const { return _y; }
  void y(float v) { _y = v; }
  float scaleX() const { return _sx; }
  void scaleX(float v) { _sx = v; }
  float scaleY() const { return _sy; }
  void scaleY(float v) { _sy = v; }
  float rotation() const { return _r; }
  void rotation(float v) { _r = v; }
  float alpha() const { return _a; }
  void alpha(float v) { _a = v; }

 private:
  // The scales and alpha start at 1 and the rest at 0; the half-way values expected in the tests
  // depend on this.
  float _x = 0, _y = 0, _sx = 1, _sy = 1, _r = 0, _a = 1;
};

// A view of the game with a property of its own on top of the display ones.
class ProgressView : public FakeDisplay {
 public:
  std::string className() const override { return "tests.ProgressView"; }
  double starsProgress = 0;
  int zoomSteps = 0;
};

// Only the call's side effect matters, so nothing reads the constant.
[[maybe_unused]] const bool displayProperties = registerDisplayProperties<FakeDisplay>();
// A plain member is published by pointer, a computed one by a getter and a setter. zoom is kept in
// whole tenths: writing 1.0 gives 1.0 * 10 + 0.5 = 10.5, cut to 10 steps. The added half keeps a
// value just under 10 from dropping to 9.
TWEEN_PROPERTIES(ProgressView)
    .field<&ProgressView::starsProgress>("starsProgress")
    .prop("zoom", [](ProgressView& v) { return v.zoomSteps / 10.0f; },
          [](ProgressView& v, float z) { v.zoomSteps = static_cast<int>(z * 10 + 0.5f); });

}  // namespace

class PropertyTables : public tweentest::TweenTest {};

TEST_F(PropertyTables, DisplayPropertiesGoThroughTheObjectsOwnAccessors) {
  auto d = std::make_shared<FakeDisplay>();
  auto v = std::make_shared<TweenVars>();
  v->prop("x", 100).prop("y", -100).prop("scaleX", 3).prop("scaleY", 0).prop("rotation", 90).prop("alpha", 0);
  v->ease(easing::Linear::easeNone);
  Tween::to(d, 1, v);
  step(0.5f);
  EXPECT_FLOAT_EQ(d->x(), 50);
  EXPECT_FLOAT_EQ(d->y(), -50);
  // Half way from 1 to 3.
  EXPECT_FLOAT_EQ(d->scaleX(), 2);
  EXPECT_FLOAT_EQ(d->scaleY(), 0.5f);
  EXPECT_FLOAT_EQ(d->rotation(), 45);
  EXPECT_FLOAT_EQ(d->alpha(), 0.5f);
}

TEST_F(PropertyTables, ASubclassHasItsOwnPropertiesAndItsBaseClasses) {
  auto view = std::make_shared<ProgressView>();
  auto v = std::make_shared<TweenVars>();
  v->prop("starsProgress", 3).prop("zoom", 2).prop("alpha", 0).ease(easing::Linear::easeNone);
  Tween::to(view, 1, v);
  step(0.5f);
  EXPECT_DOUBLE_EQ(view->starsProgress, 1.5);
  EXPECT_EQ(view->zoomSteps, 10);
  EXPECT_FLOAT_EQ(view->alpha(), 0.5f);
  EXPECT_NE(PropertyTable::find(view.get(), "x"), nullptr);
  // Lookup goes from a class to its bases, not down to subclasses, so a plain FakeDisplay has no
  // zoom.
  EXPECT_EQ(PropertyTable::find(std::make_shared<FakeDisplay>().get(), "zoom"), nullptr);
}

TEST_F(PropertyTables, APropertyTheClassDoesNotPublishIsAnErrorAtTheFirstRender) {
  auto view = std::make_shared<ProgressView>();
  auto v = std::make_shared<TweenVars>();
  v->prop("volume", 1);
  Tween::to(view, 1, v);  // nothing is read before the first render
  EXPECT_EQ(testsupport::errorText([&] { step(); }), "Property volume not found on tests.ProgressView");
}
