#pragma once
#include <memory>
#include <string>
#include <vector>

#include "vantrel/domain/Reward.h"
#include "vantrel/ui/constructor/UIConstructor.h"
#include "vantrel/ui/constructor/elements/UIElement.h"
#include "vantrel/windows/dialogItems/IItemCount.h"

namespace lumen::display {
class DisplayObjectContainer;
class Image;
}  // namespace lumen::display
namespace lumen::text {
class TextField;
}
namespace vantrel::ui {
class AtlasArray;
}

namespace vantrel::windows::dialogItems {

// One count of a sale block: an element of the block's template, with the
// counts' text and icon rules.
class SaleBlockItem : public ui::constructor::elements::UIElement, public IItemCount {
 public:
  INJECT_DECLARE();
  SaleBlockItem();
  ~SaleBlockItem() override;

  const std::string& iconName() const override { return _iconName; }
  int count() const override { return _count; }
  // An empty type counts as AUTO.
  virtual void setContent(int count, const std::string& iconName, const std::string& type = "");
  virtual void updateText(const std::string& text);
  virtual void updateIcon(const std::string& iconName);

  lumen::display::Image* icon() const { return _icon.get(); }

  std::shared_ptr<lumen::text::TextField> _tfCount;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _iconContainer;

 protected:
  std::shared_ptr<lumen::display::Image> _icon;
  int _count = 0;
  std::string _iconName;
  std::shared_ptr<ui::AtlasArray> _atlases;
};

// Up to six counts laid out by a template of the dialogs' library chosen by
// how many there are ("SaleBlock_" + n + ".json").
class SaleBlock : public ui::constructor::UIConstructor {
 public:
  INJECT_DECLARE();
  static constexpr const char* TEMPLATE_NAME_PREFIX = "SaleBlock_";
  static constexpr int TEMPLATE_MAX_ITEMS = 6;

  SaleBlock();
  ~SaleBlock() override;

  // Builds the block for the rewards and answers the counts it filled, in
  // reward order; rewards past the sixth are not shown. None: the block is
  // emptied.
  virtual std::vector<std::shared_ptr<SaleBlockItem>> setContent(const domain::RewardList& rewards);
  // The count slot by its index from 0; none past the sixth.
  virtual std::shared_ptr<SaleBlockItem> getItemByNum(int num) const;

  std::shared_ptr<SaleBlockItem> _saleItem1, _saleItem2, _saleItem3, _saleItem4, _saleItem5, _saleItem6;
};

}  // namespace vantrel::windows::dialogItems
