#pragma once

namespace vantrel::graphics::layers::clipping {

// A layer whose items fade at the camera's edge rows and columns.
class IAlphaClipLayer {
 public:
  virtual ~IAlphaClipLayer() = default;
  virtual void updateAlphaClipping(int posX, int posY, bool visible, float alpha) = 0;
  virtual bool hasAnyClipAlphaItem() = 0;
};

}  // namespace vantrel::graphics::layers::clipping
