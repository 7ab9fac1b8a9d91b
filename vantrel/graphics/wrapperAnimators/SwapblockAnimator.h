#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "vantrel/graphics/wrapperAnimators/ViewPoint.h"

namespace vantrel::game::core::controllers::swapblock {
class Swapblock;
}
namespace vantrel::graphics::layers {
class CellsLayer;
class SwapblockLayer;
}  // namespace vantrel::graphics::layers

namespace vantrel::graphics::wrapperAnimators {

// Slides one swap block's view along its path. Its time grows with the
// square root of the path's length, scaled by the block's speedTime.
class SwapblockAnimator final : public foundation::Object {
 public:
  using Swapblock = game::core::controllers::swapblock::Swapblock;
  static const foundation::geom::Point ZERO_POINT;

  SwapblockAnimator(std::shared_ptr<Swapblock> swapblock, layers::SwapblockLayer* swapblockLayer,
                    layers::CellsLayer* cellsLayer);
  ~SwapblockAnimator() override;

  virtual float progress() const { return _progress; }
  virtual void progress(float value);
  virtual void updateProgress(float p);
  virtual void onComplete();
  virtual double getDistance() const;
  // Seconds.
  virtual double getTime() const;
  static double getTotalTime(const Swapblock& swapblock);

  const MovedViews& views() const { return _views; }

 private:
  std::shared_ptr<Swapblock> _swapblock;
  MovedViews _views;
  Segments _segments;
  float _progress = 0;
};

}  // namespace vantrel::graphics::wrapperAnimators
