/*
 * Declares a map menu that keeps one shared layout for each pairing of social or mobile with
 * landscape or portrait. setTemplates fills the four private pointers and the layout getters read
 * them; the public members are child elements bound through the registration in the source file.
 */
#pragma once
#include <memory>

#include "vantrel/ui/menu/MapMenuLumen.h"

namespace vantrel::ui::constructor {
// Forward declarations are enough here, since a shared_ptr may be held to an incomplete type; code
// that uses the members needs the full headers.
class TemplateData;
}
namespace vantrel::ui::menu {
class MapMenuSettingsPanel;
class UIActionButton;
class UIEventButton;
}  // namespace vantrel::ui::menu

namespace pollek::ui::menu {

// The title's map menu: its four layouts, the panel of tab buttons, and the
// sale and event buttons.
class PollekMapMenu : public vantrel::ui::menu::MapMenuLumen {
 public:
  INJECT_DECLARE();
  // Names looked up in the UI library by setTemplates.
  static constexpr const char* TEMPLATE_SOCIAL_LANDSCAPE = "mapMenu_social.json";
  static constexpr const char* TEMPLATE_SOCIAL_PORTRAIT = "mapMenu_social_portrait.json";
  static constexpr const char* TEMPLATE_MOBILE_LANDSCAPE = "mapMenu_mob_16x10.json";
  static constexpr const char* TEMPLATE_MOBILE_PORTRAIT = "mapMenu_mob_10x16.json";

  PollekMapMenu();
  ~PollekMapMenu() override;

  void setTemplates() override;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> getTemplateSocialLandscape() override;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> getTemplateSocialPortrait() override;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> getTemplateMobileLandscape16x10() override;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> getTemplateMobilePortrait10x16() override;
  // Comes from _mainMenu; null while no panel is bound.
  vantrel::ui::menu::UILeaderboardButton* getButtonRating() override;
  void dispose() override;

  // Bound from the template.
  std::shared_ptr<vantrel::ui::menu::MapMenuSettingsPanel> _mainMenu;
  // Bound by member name, so the registration must change with it.
  std::shared_ptr<vantrel::ui::menu::UIActionButton> _saleButton;
  std::shared_ptr<vantrel::ui::menu::UIEventButton> _eventButton;

 private:
  // Null until setTemplates has run with the UI library loaded.
  std::shared_ptr<vantrel::ui::constructor::TemplateData> _socialLandscape;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> _socialPortrait;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> _mobileLandscape;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> _mobilePortrait;
};

}  // namespace pollek::ui::menu
