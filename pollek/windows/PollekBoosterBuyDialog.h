#pragma once
#include <memory>

#include "vantrel/windows/BoosterBuyDialog.h"

namespace pollek::windows {

// The title's booster shop, over its demo template.
class PollekBoosterBuyDialog : public vantrel::windows::BoosterBuyDialog {
 public:
  static constexpr const char* TEMPLATE = "boosterBuyDialog";

  PollekBoosterBuyDialog();
  std::shared_ptr<vantrel::ui::constructor::TemplateData> getTemplateSocialPortrait() override;

 private:
  std::shared_ptr<vantrel::ui::constructor::TemplateData> _portrait;
};

}  // namespace pollek::windows
