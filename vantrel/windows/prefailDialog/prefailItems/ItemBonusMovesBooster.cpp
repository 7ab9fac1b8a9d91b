/*
 * Adds a booster's icon and count to a moves lot. The work hangs on setData(), which the base
 * setContent() calls once the lot is stored: the base fills prices and buttons first, then the
 * lot's rewards are searched for boosters on the board list. The icon is created in code and put
 * in a template container, while the count goes into a template text field.
 */
#include "vantrel/windows/prefailDialog/prefailItems/ItemBonusMovesBooster.h"

#include <algorithm>

#include "display/display/DisplayObjectContainer.h"
#include "display/display/Image.h"
#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/booster/BoosterController.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/Reward.h"
#include "vantrel/ui/AtlasArray.h"
#include "vantrel/windows/dialogItems/ItemCount.h"

namespace vantrel::windows::prefailDialog::prefailItems {

#define BOOSTER_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"

// Lists just the two fields this class adds; the parent class named above the list registers its
// own.
INJECT_CLASS(ItemBonusMovesBooster, "com.tramlo.vantrel.windows.prefailDialog.prefailItems.ItemBonusMovesBooster",
             "com.tramlo.vantrel.windows.prefailDialog.prefailItems.ItemBonusMoves",
             R"({"ctor":[{"type":"Boolean","optional":true}],"vars":[)" BOOSTER_IG("_containerBonusBooster", "ContainerBonusBooster", "lumen.display.DisplayObjectContainer")
             "," BOOSTER_IG("_tfBoosterCount", "tfBoosterCount", "lumen.text.TextField") "]}")
    .factory(1,
             [](const foundation::ValueArray& args) {
               std::optional<bool> video;
               if (!args.empty() && args[0].isBool()) video = args[0].toBool();
               return std::make_shared<ItemBonusMovesBooster>(video);
             })
    .field("_containerBonusBooster", &ItemBonusMovesBooster::_containerBonusBooster)
    .field("_tfBoosterCount", &ItemBonusMovesBooster::_tfBoosterCount);

#undef BOOSTER_IG

ItemBonusMovesBooster::ItemBonusMovesBooster(std::optional<bool> showVideoAdv)
    : ItemBonusMoves(showVideoAdv, Deferred{}) {
  // Built here rather than in the base constructor, where this class's fields do not exist yet and
  // the base template name would be used.
  build();
}

void ItemBonusMovesBooster::setData() {
  ItemBonusMoves::setData();
  if (!_billingItem) return;
  const auto& boardBoosters = booster::BoosterController::BOOSTERS_FIELD_LIST();
  for (const auto& reward : _billingItem->rewards()) {
    // The loop does not stop at a match, so with two board boosters in one lot the later one's
    // icon and count replace the earlier one's.
    if (!reward || std::find(boardBoosters.begin(), boardBoosters.end(), reward->name()) == boardBoosters.end())
      continue;
    updateIcon(reward->name());
    if (_tfBoosterCount) _tfBoosterCount->text(getBoosterCountText(*reward));
  }
}

void ItemBonusMovesBooster::updateIcon(const std::string& name) {
  // The old icon goes before the lookup, so a name without a texture leaves the place empty
  // instead of showing the previous booster.
  if (_icon) {
    _icon->removeFromParent(true);
    _icon.reset();
  }
  const std::string texture = dialogItems::ItemCount::rewardIcon(name);
  auto found = _atlases ? _atlases->getTexture(texture, true) : nullptr;
  if (!found || !_containerBonusBooster) {
    // Only a missing texture is logged; a template without the container is passed over quietly.
    if (!found) Cc::errorch("UI", std::string(dialogItems::ItemCount::ICON_NOT_FOUND) + name);
    return;
  }
  _icon = std::make_shared<lumen::display::Image>(found);
  _icon->alignPivot();
  _containerBonusBooster->addChild(_icon);
}

std::string ItemBonusMovesBooster::getBoosterCountText(const domain::Reward& reward) const {
  // A count of 3 gives "x3".
  return "x" + std::to_string(reward.count());
}

}  // namespace vantrel::windows::prefailDialog::prefailItems
