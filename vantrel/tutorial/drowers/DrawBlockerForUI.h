/*
 * Declares a blocker drawer that keeps a display object and a rectangle from construction on, for
 * render() to work with. The corner helpers are virtual, so a subclass can change how two points
 * become one corner.
 */
#pragma once
#include <memory>
#include <vector>

#include "foundation/geom/Point.h"
#include "foundation/geom/Rectangle.h"
#include "vantrel/tutorial/drowers/DrowerBase.h"

namespace lumen::display {
class DisplayObject;
}

namespace vantrel::tutorial::drowers {

// One rectangular hole over a display object's bounds.
class DrawBlockerForUI : public DrowerBase {
 public:
  DrawBlockerForUI(std::shared_ptr<lumen::display::DisplayObject> sprite, const foundation::geom::Rectangle& bounds);
  void render() override;
  virtual foundation::geom::Point getULPoint(const foundation::geom::Point& a, const foundation::geom::Point& b) const;
  virtual foundation::geom::Point getBRPoint(const foundation::geom::Point& a, const foundation::geom::Point& b) const;
  const std::vector<foundation::geom::Rectangle>& rects() const { return _rects; }

 private:
  // Shared ownership: the object stays alive at least as long as this drawer.
  std::shared_ptr<lumen::display::DisplayObject> _sprite;
  foundation::geom::Rectangle _bounds;
  std::vector<foundation::geom::Rectangle> _rects;
};

}  // namespace vantrel::tutorial::drowers
