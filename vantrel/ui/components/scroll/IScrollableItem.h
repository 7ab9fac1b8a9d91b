#pragma once
#include <optional>

#include "foundation/geom/Rectangle.h"

namespace lumen::display {
class DisplayObject;
}

namespace vantrel::ui::components::scroll {

// A tile of a grid list: its bounds in the content's coordinates, its
// spacing, and whether it is shown (tiles build heavy content on show).
class IScrollableItem {
 public:
  virtual ~IScrollableItem() = default;
  // None until setTileSize.
  virtual std::optional<foundation::geom::Rectangle>& tileBounds() = 0;
  virtual float getGridPaddingX() = 0;
  virtual float getGridPaddingY() = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual void setTileSize(float width, float height) = 0;
  // The display object the list places and draws.
  virtual lumen::display::DisplayObject& tileObject() = 0;
};

}  // namespace vantrel::ui::components::scroll
