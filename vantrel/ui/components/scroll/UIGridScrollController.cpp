/*
 * Lays tiles out in rows inside the scrolled content and shows or hides each one as the visible
 * area moves. Adding, removing or changing offsets does not move tiles: repositionItems does, and
 * it also reports the total size to the base class, which turns scrolling on or off. After each
 * applied scroll position the base calls setPositionInternalComplete, where visibility is
 * refreshed. The order of _tiles decides the layout, while the order of the container's children
 * is kept separately.
 */
#include "vantrel/ui/components/scroll/UIGridScrollController.h"

#include <algorithm>

#include "display/display/Sprite.h"
#include "inject/reflection/ClassBuilder.h"

namespace vantrel::ui::components::scroll {

INJECT_CLASS(UIGridScrollController, "com.tramlo.vantrel.ui.components.scroll.UIGridScrollController",
             "com.tramlo.vantrel.ui.components.scroll.UIScrollController", "{}")
    .ctor<>();

namespace {
std::shared_ptr<lumen::display::DisplayObject> objectOf(const UIGridScrollController::Item& item) {
  return item->tileObject().sharedFromThis<lumen::display::DisplayObject>();
}
}  // namespace

void UIGridScrollController::addToContent(const Item& item) {
  if (!_container) return;
  if (_reverseChild)
    _container->addChildAt(objectOf(item), 0);
  else
    _container->addChild(objectOf(item));
}

// Null and already listed tiles are ignored. toStart affects the layout order only; the child
// index depends on _reverseChild. Call repositionItems after a batch of additions.
void UIGridScrollController::addItem(const Item& item, bool toStart) {
  if (!item || std::find(_tiles.begin(), _tiles.end(), item) != _tiles.end()) return;
  if (toStart)
    _tiles.insert(_tiles.begin(), item);
  else
    _tiles.push_back(item);
  addToContent(item);
}

void UIGridScrollController::removeItem(const Item& item, bool dispose) {
  auto found = std::find(_tiles.begin(), _tiles.end(), item);
  if (found == _tiles.end()) return;
  _tiles.erase(found);
  item->tileObject().removeFromParent(dispose);
}

// The children are taken off without disposal and added again in list order. In reverse each goes
// in at index 0, so the first tile ends up with the highest index.
void UIGridScrollController::setReverseChild(bool reverse, bool updateCurrent) {
  _reverseChild = reverse;
  if (!updateCurrent || !_container) return;
  _container->removeChildren(0, -1, false);
  for (const Item& tile : _tiles) addToContent(tile);
}

void UIGridScrollController::setMaxPerRow(int max) {
  // At least 1, because repositionItems divides by it.
  _maxPerRow = std::max(max, 1);
  repositionItems();
}

void UIGridScrollController::setOffset(float topOffsetX, float topOffsetY, float bottomOffsetX, float bottomOffsetY) {
  _topOffsetX = topOffsetX;
  _topOffsetY = topOffsetY;
  _bottomOffsetX = bottomOffsetX;
  _bottomOffsetY = bottomOffsetY;
}

// Padding counts on both sides of a tile. With no offsets, two 100x50 tiles with padding 10 and 5
// in one row get x 10 and 130, and the content becomes 240 wide and 60 high. The last tile of a
// row decides where the next row starts.
void UIGridScrollController::repositionItems() {
  float x = _topOffsetX, y = _topOffsetY, width = 0, next = 0;
  for (std::size_t i = 0; i < _tiles.size(); ++i) {
    IScrollableItem& tile = *_tiles[i];
    const float px = tile.getGridPaddingX(), py = tile.getGridPaddingY();
    std::optional<foundation::geom::Rectangle>& bounds = tile.tileBounds();
    if (!bounds) bounds.emplace();
    const float w = bounds->width, h = bounds->height;
    bounds->x = x + px;
    bounds->y = y + py;
    tile.tileObject().x(x + px);
    tile.tileObject().y(y + py);
    x = x + px + w + px;
    width = std::max(width, x);
    next = y + py + h + py;
    if ((i + 1) % static_cast<std::size_t>(_maxPerRow) == 0) {
      // The top offset applies to the first row only.
      x = 0;
      y = next;
    }
  }
  updateContentSize(0, 0, width + _bottomOffsetX, next + _bottomOffsetY);
  updateTilesByVisible();
}

void UIGridScrollController::removeContent() {
  _tiles.clear();
  if (_container) _container->removeChildren(0, -1, true);
  setPosition(0, 0, false);
  deactivate();
}

// _currentPosition holds the scroll position with the viewport's size, so it is the visible area
// in content coordinates. show and hide are repeated on every pass, even when a tile's state has
// not changed.
void UIGridScrollController::updateTilesByVisible() {
  for (const Item& tile : _tiles) {
    const std::optional<foundation::geom::Rectangle>& bounds = tile->tileBounds();
    if (bounds && bounds->intersects(_currentPosition))
      tile->show();
    else
      tile->hide();
  }
}

// The base handler is not called, as it would send RESIZE_FINISH before the tiles are laid out for
// the new size.
void UIGridScrollController::onResizeFinish(foundation::events::Event&) {
  updateScrollSize();
  repositionItems();
  setPosition(0, 0, false);
  dispatchEventWith(RESIZE_FINISH);
}

void UIGridScrollController::setPositionInternalComplete() {
  // Visibility is settled before the base sends CHANGE, so its listeners see the right tiles
  // shown.
  updateTilesByVisible();
  UIScrollController::setPositionInternalComplete();
}

void UIGridScrollController::dispose() {
  _tiles.clear();
  UIScrollController::dispose();
}

}  // namespace vantrel::ui::components::scroll
