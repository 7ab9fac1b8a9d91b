#pragma once
#include <optional>

#include "display/display/Sprite.h"
#include "vantrel/ui/components/scroll/IScrollableItem.h"

namespace vantrel::windows::dialogItems {

// A tile of a grid list. Built in code. Subclasses space their tiles
// with the paddings and build or drop heavy content in show and hide.
class ScrollableItem : public lumen::display::Sprite, public ui::components::scroll::IScrollableItem {
 public:
  void setTileSize(float width, float height) override { _tileBounds.emplace(0, 0, width, height); }
  std::optional<foundation::geom::Rectangle>& tileBounds() override { return _tileBounds; }
  void show() override { visible(true); }
  void hide() override { visible(false); }
  float getGridPaddingX() override { return 0; }
  float getGridPaddingY() override { return 0; }
  lumen::display::DisplayObject& tileObject() override { return *this; }

 protected:
  std::optional<foundation::geom::Rectangle> _tileBounds;
};

}  // namespace vantrel::windows::dialogItems
