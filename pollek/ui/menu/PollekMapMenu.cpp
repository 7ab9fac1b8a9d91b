/*
 * Registers the map menu with the template paths of its three child elements, and supplies the
 * four layouts it can be shown in. setTemplates fetches the layouts from the UI library into
 * fields, and the getters only hand those fields out, so it has to run before they return anything
 * but null. The rating button is reached through the bound settings panel.
 */
#include "pollek/ui/menu/PollekMapMenu.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/ui/constructor/TemplateData.h"
#include "vantrel/ui/menu/MapMenuSettingsPanel.h"
#include "vantrel/ui/menu/UIActionButton.h"
#include "vantrel/ui/menu/UIEventButton.h"
#include "vantrel/ui/menu/UILeaderboardButton.h"

namespace pollek::ui::menu {

using vantrel::loader::CoreLoaderBase;
using vantrel::ui::constructor::TemplateData;

// Builds one binding entry by joining adjacent string literals, so all three arguments must be
// literals themselves. The first is the field's name, the second the element's path in the
// template.
#define MENU_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"

// Each field name stands twice, in the JSON and in a field call below; rename both together with
// the member.
INJECT_CLASS(PollekMapMenu, "com.tramlo.pollek.ui.menu.PollekMapMenu", "com.tramlo.vantrel.ui.menu.MapMenuLumen",
             R"({"vars":[)" MENU_IG("_mainMenu", "MainMenu", "com.tramlo.vantrel.ui.menu.MapMenuSettingsPanel")
             "," MENU_IG("_saleButton", "SaleButton", "com.tramlo.vantrel.ui.menu.UIActionButton")
             "," MENU_IG("_eventButton", "EventButton", "com.tramlo.vantrel.ui.menu.UIEventButton") "]}")
    .ctor<>()
    .field("_mainMenu", &PollekMapMenu::_mainMenu)
    .field("_saleButton", &PollekMapMenu::_saleButton)
    .field("_eventButton", &PollekMapMenu::_eventButton);

#undef MENU_IG

PollekMapMenu::PollekMapMenu() = default;
PollekMapMenu::~PollekMapMenu() = default;

void PollekMapMenu::setTemplates() {
  // Without the screens' library (a map built off screen) nothing is built.
  auto* templates = vantrel::ui::UITemplateManager::getInstance();
  // The manager is tested first, as hasLib is called through it. On this return the four layouts
  // keep their former values, null in a new menu.
  if (!templates || !templates->hasLib(CoreLoaderBase::UI)) return;
  _socialLandscape = getTemplateData(CoreLoaderBase::UI, TEMPLATE_SOCIAL_LANDSCAPE);
  _socialPortrait = getTemplateData(CoreLoaderBase::UI, TEMPLATE_SOCIAL_PORTRAIT);
  _mobileLandscape = getTemplateData(CoreLoaderBase::UI, TEMPLATE_MOBILE_LANDSCAPE);
  _mobilePortrait = getTemplateData(CoreLoaderBase::UI, TEMPLATE_MOBILE_PORTRAIT);
}

std::shared_ptr<TemplateData> PollekMapMenu::getTemplateSocialLandscape() { return _socialLandscape; }
std::shared_ptr<TemplateData> PollekMapMenu::getTemplateSocialPortrait() { return _socialPortrait; }
std::shared_ptr<TemplateData> PollekMapMenu::getTemplateMobileLandscape16x10() { return _mobileLandscape; }
std::shared_ptr<TemplateData> PollekMapMenu::getTemplateMobilePortrait10x16() { return _mobilePortrait; }

// Null until the panel is bound, so callers must check the result.
vantrel::ui::menu::UILeaderboardButton* PollekMapMenu::getButtonRating() {
  return _mainMenu ? _mainMenu->getButtonRating() : nullptr;
}

void PollekMapMenu::dispose() {
  // Detached first, so that the base's disposal works on a menu that is already out of its parent.
  removeFromParent(false);
  MapMenuLumen::dispose();
}

}  // namespace pollek::ui::menu
