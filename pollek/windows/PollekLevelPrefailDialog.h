#pragma once
#include "vantrel/windows/prefailDialog/LevelPrefailDialog.h"

namespace pollek::windows {

// The title's out-of-moves offer, on the title's own two layouts.
class PollekLevelPrefailDialog : public vantrel::windows::prefailDialog::LevelPrefailDialog {
 public:
  static constexpr const char* TEMPLATE_LANDSCAPE = "PopupPrefail_landscape.json";
  static constexpr const char* TEMPLATE_PORTRAIT = "PopupPrefail_portrait.json";

  PollekLevelPrefailDialog();

  std::string getTemplateLandscapeName() const override { return TEMPLATE_LANDSCAPE; }
  std::string getTemplatePortraitName() const override { return TEMPLATE_PORTRAIT; }
  // The crossed-out price goes without its currency: the new one beside it has it.
  void setupOldPrice(const ItemPtr& item) override;
};

}  // namespace pollek::windows
