/*
 * Shows a list of rewards in a template chosen by how many there are. SaleBlock::setContent builds
 * the template, walks its numbered slots and passes each reward to a SaleBlockItem, which formats
 * the count with ItemCount's rules and places the icon. A missing atlas or template is logged and
 * leaves icons or the whole block out, without an exception reaching the dialog.
 */
#include "vantrel/windows/dialogItems/SaleBlock.h"

#include <algorithm>
#include <exception>

#include "display/display/DisplayObjectContainer.h"
#include "display/display/Image.h"
#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/ui/AtlasArray.h"
#include "vantrel/ui/AtlasManager.h"
#include "vantrel/windows/dialogItems/ItemCount.h"

namespace vantrel::windows::dialogItems {

#define SALE_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"
#define SALE_ITEM_CLASS "com.tramlo.vantrel.windows.dialogItems.SaleBlockItem"

INJECT_CLASS(SaleBlockItem, SALE_ITEM_CLASS, "com.tramlo.vantrel.ui.constructor.elements.UIElement",
             R"({"vars":[)" SALE_IG("_tfCount", "tfCount", "lumen.text.TextField")
             "," SALE_IG("_iconContainer", "ContainerImage", "lumen.display.DisplayObjectContainer") "]}")
    .ctor<>()
    .field("_tfCount", &SaleBlockItem::_tfCount)
    .field("_iconContainer", &SaleBlockItem::_iconContainer);

// Each slot takes three matching places: an entry here, a field registration below and a case in
// getItemByNum. A new slot needs all of them.
INJECT_CLASS(SaleBlock, "com.tramlo.vantrel.windows.dialogItems.SaleBlock", "com.tramlo.vantrel.ui.constructor.UIConstructor",
             R"({"vars":[)" SALE_IG("_saleItem1", "SaleItemBack_1", SALE_ITEM_CLASS)
             "," SALE_IG("_saleItem2", "SaleItemBack_2", SALE_ITEM_CLASS)
             "," SALE_IG("_saleItem3", "SaleItemBack_3", SALE_ITEM_CLASS)
             "," SALE_IG("_saleItem4", "SaleItemBack_4", SALE_ITEM_CLASS)
             "," SALE_IG("_saleItem5", "SaleItemBack_5", SALE_ITEM_CLASS)
             "," SALE_IG("_saleItem6", "SaleItemBack_6", SALE_ITEM_CLASS) "]}")
    .ctor<>()
    .field("_saleItem1", &SaleBlock::_saleItem1)
    .field("_saleItem2", &SaleBlock::_saleItem2)
    .field("_saleItem3", &SaleBlock::_saleItem3)
    .field("_saleItem4", &SaleBlock::_saleItem4)
    .field("_saleItem5", &SaleBlock::_saleItem5)
    .field("_saleItem6", &SaleBlock::_saleItem6);

#undef SALE_IG
#undef SALE_ITEM_CLASS

using loader::CoreLoaderBase;

SaleBlockItem::SaleBlockItem() {
  // A pack without the dialogs' atlas shows the counts without icons.
  try {
    _atlases = ui::AtlasManager::getInstance()->getAtlases(CoreLoaderBase::DIALOGS_ATLAS);
  } catch (const std::exception& e) {
    Cc::errorch("UI", std::string("Sale block count without icons: ") + e.what());
  }
}

SaleBlockItem::~SaleBlockItem() = default;

// The kind is worked out from the plain reward name; only the texture lookup adds the "reward_"
// prefix.
void SaleBlockItem::setContent(int count, const std::string& iconName, const std::string& type) {
  _count = count;
  _iconName = iconName;
  updateText(ItemCount::countText(count, ItemCount::displayKind(iconName, type)));
  updateIcon(iconName);
}

void SaleBlockItem::updateText(const std::string& text) {
  if (_tfCount) _tfCount->text(text);
}

// The old icon is removed before the lookup, so a reward without a texture shows its count alone
// and not the previous reward's picture.
void SaleBlockItem::updateIcon(const std::string& iconName) {
  if (_icon) {
    _icon->removeFromParent(true);
    _icon.reset();
  }
  // A reward named "gem" is looked up as "reward_gem", while the log line below gives the plain
  // name.
  auto texture = _atlases ? _atlases->getTexture(ItemCount::rewardIcon(iconName), true) : nullptr;
  if (!texture) Cc::errorch("UI", ItemCount::ICON_NOT_FOUND + iconName);
  if (!texture || !_iconContainer) return;
  _icon = std::make_shared<lumen::display::Image>(texture);
  _icon->alignPivot();
  _iconContainer->addChild(_icon);
}

SaleBlock::SaleBlock() {
  try {
    setAtlases(CoreLoaderBase::DIALOGS_ATLAS);
  } catch (const std::exception& e) {
    Cc::errorch("UI", std::string("Sale block without its atlas: ") + e.what());
  }
}

SaleBlock::~SaleBlock() = default;

// Returns the items that were filled, in slot order. The list is empty for no rewards and also
// when the template could not be built, so an empty result alone does not tell the two apart.
std::vector<std::shared_ptr<SaleBlockItem>> SaleBlock::setContent(const domain::RewardList& rewards) {
  std::vector<std::shared_ptr<SaleBlockItem>> filled;
  // No template is chosen for zero rewards; the block is emptied instead, so an earlier list does
  // not stay on show.
  if (rewards.empty()) {
    clean();
    return filled;
  }
  // The count selects the template: three rewards use the prefix followed by "3.json". Rewards
  // beyond TEMPLATE_MAX_ITEMS are not shown.
  const int n = std::min(static_cast<int>(rewards.size()), TEMPLATE_MAX_ITEMS);
  const std::string name = TEMPLATE_NAME_PREFIX + std::to_string(n) + ".json";
  // Templates are data: a block without its template shows nothing but
  // never stops the dialog that holds it.
  try {
    if (!buildOrUpdateUI(getTemplateData(CoreLoaderBase::DIALOGS, name))) return filled;
  } catch (const std::exception& e) {
    Cc::errorch("UI", "Sale block " + name + " not built: " + e.what());
    return filled;
  }
  for (int i = 0; i < n; ++i) {
    const auto& reward = rewards[static_cast<std::size_t>(i)];
    auto item = getItemByNum(i);
    // A skipped reward keeps its slot unfilled and the later ones do not move up. With a null
    // second reward out of three, slots 1 and 3 are filled and the result has two items, so a
    // position in the result is not a slot number.
    if (!reward || !item) continue;
    // A negative count is no reward to show.
    item->setContent(std::max(reward->count(), 0), reward->name());
    filled.push_back(item);
  }
  return filled;
}

// Takes a zero-based index while the fields count from one: 0 gives _saleItem1 and 5 gives
// _saleItem6. Any other index gives null, which setContent skips.
std::shared_ptr<SaleBlockItem> SaleBlock::getItemByNum(int num) const {
  switch (num) {
    case 0: return _saleItem1;
    case 1: return _saleItem2;
    case 2: return _saleItem3;
    case 3: return _saleItem4;
    case 4: return _saleItem5;
    case 5: return _saleItem6;
    default: return nullptr;
  }
}

}  // namespace vantrel::windows::dialogItems
