/*
 * Declares a moves lot that hooks into the base class through setData() and getTemplateName(),
 * leaving presses and login handling as inherited.
 */
#pragma once
#include <memory>
#include <string>

#include "vantrel/windows/prefailDialog/prefailItems/ItemBonusMoves.h"

namespace vantrel::windows::prefailDialog::prefailItems {

// A moves lot that also adds a board booster: the booster's icon and count
// beside the moves.
class ItemBonusMovesBooster : public ItemBonusMoves {
 public:
  INJECT_DECLARE();
  static constexpr const char* TEMPLATE_NAME = "MovesBoosterBuyBlock.json";

  explicit ItemBonusMovesBooster(std::optional<bool> showVideoAdv = std::nullopt);

  void setData() override;
  std::string getTemplateName() const override { return TEMPLATE_NAME; }
  // Replaces the current icon; when the texture or the container is missing, no icon is left.
  virtual void updateIcon(const std::string& name);
  virtual std::string getBoosterCountText(const domain::Reward& reward) const;

  // Null until a board booster's icon has been placed; the block keeps ownership.
  lumen::display::Image* icon() const { return _icon.get(); }

  std::shared_ptr<lumen::display::DisplayObjectContainer> _containerBonusBooster;
  std::shared_ptr<lumen::text::TextField> _tfBoosterCount;

 protected:
  std::shared_ptr<lumen::display::Image> _icon;
};

}  // namespace vantrel::windows::prefailDialog::prefailItems
