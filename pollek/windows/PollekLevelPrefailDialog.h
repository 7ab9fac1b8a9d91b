#pragma once
#include "vantrel/windows/prefailDialog/LevelPrefailDialog.h"

namespace pollek::windows {

// The title's out-of-moves offer, on the title's own two layouts: its sale
// block stands outside the canvas and is its own size reference, the sale's
// rewards fill a block laid out by their number, a dashed line parts two
// lots, and music plays while it is open and after a purchase.
class PollekLevelPrefailDialog : public vantrel::windows::prefailDialog::LevelPrefailDialog {
 public:
  static constexpr const char* TEMPLATE_LANDSCAPE = "PopupPrefail_landscape.json";
  static constexpr const char* TEMPLATE_PORTRAIT = "PopupPrefail_portrait.json";
  static constexpr const char* SALE_BLOCK = "SaleBlock";
  static constexpr const char* TITLE = "PopupCanvas.tfTitle.tfTitle";
  static constexpr const char* DASH_LINE = "PopupCanvas.DashLine";
  static constexpr const char* MUSIC_OPEN = "music_left_5moves";
  static constexpr const char* MUSIC_BOUGHT = "music_moves_bought";

  PollekLevelPrefailDialog();

  std::string getTemplateLandscapeName() const override { return TEMPLATE_LANDSCAPE; }
  std::string getTemplatePortraitName() const override { return TEMPLATE_PORTRAIT; }
  // The title's offer has no character.
  void addPersonage() override {}
  std::string elementPath(const std::string& path) const override;
  lumen::display::DisplayObject* saleBlockSize() override;
  void initialize() override;
  void setTexts() override;
  void updateSlots(const ItemPtr& first, const ItemPtr& second) override;
  void successBuyCallback() override;
  // The crossed-out price goes without its currency: the new one beside it has it.
  void setupOldPrice(const ItemPtr& item) override;
  void setActionRewards(const ItemPtr& item) override;

 protected:
  void playMusic(const char* id);
};

}  // namespace pollek::windows
