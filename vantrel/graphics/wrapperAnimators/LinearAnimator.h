#pragma once
#include "foundation/geom/Rectangle.h"
#include "vantrel/graphics/wrapperAnimators/BezierAnimatableAnimator.h"

namespace lumen::display {
class Sprite;
}

namespace vantrel::graphics::wrapperAnimators {

// From an exit portal to an entry portal and again from the start: the
// object is clipped while it comes out of the exit and goes into the entry.
class LinearAnimator : public BezierAnimatableAnimator {
 public:
  static constexpr double R_PORTAL = 40;
  static constexpr double R_VIEW = 32;
  static foundation::geom::Point HELPER_POIINT1;
  static foundation::geom::Point HELPER_POIINT2;

  LinearAnimator(lumen::display::DisplayObject* object, const WavePathData& data, double timePerPixel);
  ~LinearAnimator() override;

  void advanceTime(float time) override;
  // The square about a portal inside which the object is clipped.
  virtual foundation::geom::Rectangle portalRect(const foundation::geom::Point& point) const;
  virtual const foundation::geom::Rectangle& getClipRectOut();
  virtual const foundation::geom::Rectangle& getClipRectIn();

 private:
  lumen::display::Sprite* _view;
  foundation::geom::Rectangle _rect;
  layers::wave::WavePathItem _out;
  layers::wave::WavePathItem _in;
  foundation::geom::Rectangle _rectOut;
  foundation::geom::Rectangle _rectIn;
};

}  // namespace vantrel::graphics::wrapperAnimators
