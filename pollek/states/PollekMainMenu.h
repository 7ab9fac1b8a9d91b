#pragma once
#include <memory>

#include "vantrel/ui/mainMenu/MainMenuLumen.h"

namespace vantrel::ui::constructor {
class TemplateData;
}

namespace pollek::states {

// The title's start menu: its two templates, and play leading to the granny
// room (a new player on a mobile build) or the map.
class PollekMainMenu : public vantrel::ui::mainMenu::MainMenuLumen {
 public:
  static constexpr const char* TEMPLATE_LANDSCAPE = "StartMenu_landscape.json";
  static constexpr const char* TEMPLATE_PORTRAIT = "StartMenu_portrait.json";

  void dispose() override;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> getTemplateSocialLandscape() override;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> getTemplateSocialPortrait() override;
  void onPlayClick() override;
  void setTemplates() override;

 protected:
  std::shared_ptr<vantrel::ui::constructor::TemplateData> _templateLandscape;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> _templatePortrait;

 private:
  INJECT_DECLARE();
};

}  // namespace pollek::states
