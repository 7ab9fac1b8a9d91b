/*
 * Declares a container whose optional rectangle limits both drawing and hit testing. Setting
 * clipRect creates or adjusts the mask quad, while clearing it, disposing or resetToOrigin gives
 * the quad and its mask id back.
 */
#pragma once
#include <memory>
#include <optional>

#include "display/display/DisplayObjectContainer.h"

namespace lumen::display {

class Quad;

// A container that can clip its subtree to a rectangle, drawn as a stencil quad.
class Sprite : public DisplayObjectContainer {
 public:
  Sprite();
  ~Sprite() override;

  void sortingLayer(int value) override;
  int sortingLayer() const override { return mLayer; }
  void dispose() override;
  void resetToOrigin() override;
  void UpdateDrawIndex() override;
  DisplayObject* hitTest(const foundation::geom::Point& localPoint, bool forTouch = false) override;

  const std::optional<foundation::geom::Rectangle>& clipRect() const { return mClipRect; }
  void clipRect(const std::optional<foundation::geom::Rectangle>& value);
  Quad* clipMask() const { return mClipMask.get(); }
  void releaseMask();

 protected:
  void setClipping();

  std::optional<foundation::geom::Rectangle> mClipRect;
  // Null while no mask is set up, and clipMask() then returns null.
  std::shared_ptr<Quad> mClipMask;
};

}  // namespace lumen::display
