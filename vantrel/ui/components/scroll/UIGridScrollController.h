#pragma once
#include <memory>
#include <vector>

#include "vantrel/ui/components/scroll/IScrollableItem.h"
#include "vantrel/ui/components/scroll/UIScrollController.h"

namespace vantrel::ui::components::scroll {

// The scroll view filled with tiles laid out left to right in rows of at
// most a given count, row under row; only tiles overlapping the visible
// area are shown.
class UIGridScrollController : public UIScrollController {
 public:
  INJECT_DECLARE();
  static constexpr int DEFAULT_MAX_PER_ROW = 1;
  using Item = std::shared_ptr<IScrollableItem>;

  virtual void addItem(const Item& item, bool toStart = false);
  virtual void removeItem(const Item& item, bool dispose);
  virtual void setReverseChild(bool reverse, bool updateCurrent);
  virtual void setMaxPerRow(int max);
  virtual void setOffset(float topOffsetX, float topOffsetY, float bottomOffsetX, float bottomOffsetY);
  virtual void repositionItems();
  virtual void removeContent();
  virtual void updateTilesByVisible();
  virtual const std::vector<Item>& tiles() const { return _tiles; }

  void onResizeFinish(foundation::events::Event& event) override;
  void setPositionInternalComplete() override;
  void dispose() override;

  int maxPerRow() const { return _maxPerRow; }

 protected:
  void addToContent(const Item& item);

  std::vector<Item> _tiles;
  int _maxPerRow = DEFAULT_MAX_PER_ROW;
  float _topOffsetX = 0, _topOffsetY = 0;
  float _bottomOffsetX = 0, _bottomOffsetY = 0;
  bool _reverseChild = false;
};

}  // namespace vantrel::ui::components::scroll
