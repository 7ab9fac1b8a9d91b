#pragma once

namespace vantrel::graphics::layers::clipping {

// A layer whose items the camera's visibility controller shows and hides by cell.
class IVisibleClipLayer {
 public:
  virtual ~IVisibleClipLayer() = default;
  virtual void updateVisibility(int posX, int posY, bool visible, float alpha) = 0;
  virtual bool hasAnyClipVisibleItem() = 0;
  virtual bool everyFrameUpdate() = 0;
};

}  // namespace vantrel::graphics::layers::clipping
