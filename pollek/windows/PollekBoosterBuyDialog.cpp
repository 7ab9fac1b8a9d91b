/*
 * Loads the booster shop's landscape layout, adds the portrait one when the dialogs library has
 * it, then builds the window.
 */
#include "pollek/windows/PollekBoosterBuyDialog.h"

#include <string>

#include "vantrel/ui/UITemplateManager.h"

namespace pollek::windows {

PollekBoosterBuyDialog::PollekBoosterBuyDialog() {
  const std::string base = TEMPLATE;
  auto* templates = vantrel::ui::UITemplateManager::getInstance();
  loadTemplate(base + "_landscape.json");
  if (templates->hasLib(DIALOGS_LIB) && templates->hasTemplateJson(DIALOGS_LIB, base + "_portrait.json"))
    _portrait = templates->getTemplateData(DIALOGS_LIB, base + "_portrait.json");
  // Built last, when both layouts are in place.
  build();
}

std::shared_ptr<vantrel::ui::constructor::TemplateData> PollekBoosterBuyDialog::getTemplateSocialPortrait() {
  // Without a portrait layout the landscape one serves both.
  return _portrait ? _portrait : getTemplateSocialLandscape();
}

}  // namespace pollek::windows
