#pragma once
#include <memory>
#include <string>

#include "vantrel/ui/constructor/UIOrientation.h"

namespace lumen::events {
class Event;
}
namespace vantrel::ui::constructor::elements {
class UIButton;
class UIFBConnectButton;
}  // namespace vantrel::ui::constructor::elements
namespace vantrel::ui::menu {
class SettingsButton;
}

namespace vantrel::ui::mainMenu {

// The first screen of a mobile player without a social login: play (into
// level 1 for a new player, else the map at the last opened location),
// settings, and the social connect button, after whose successful login the
// game goes on by itself. The title derives it and supplies the templates.
class MainMenuLumen : public constructor::UIOrientation {
 public:
  INJECT_DECLARE();
  static constexpr const char* NAME = "MainMenu";
  // The pause between a successful connect and going on to play.
  static constexpr float CONNECTED_PLAY_DELAY = 0.5f;

  MainMenuLumen();
  ~MainMenuLumen() override;

  // Builds the menu (what the constructor of a screen would do once the
  // subclass exists): adds it to the UI layer, asks for the templates and
  // picks the one that fits the stage.
  template <class Menu>
  static std::shared_ptr<Menu> create() {
    auto menu = std::make_shared<Menu>();
    menu->initialize();
    return menu;
  }
  void initialize();

  void dispose() override;
  void onLangChanged() override;
  void onUIInitialized() override;
  virtual void onPlayClick();
  virtual void onFacebookConnectDialogClosed();
  // The title's hook for its templates; nothing here.
  virtual void setTemplates() {}

  // The settings button ("Settings.settingsButton") and the map menu's
  // settings element around it ("Settings"), which opens the settings dialog.
  std::shared_ptr<constructor::elements::UIButton> _settingsPanel;
  std::shared_ptr<menu::SettingsButton> _settings;
  std::shared_ptr<constructor::elements::UIButton> _playButton;
  std::shared_ptr<constructor::elements::UIFBConnectButton> _connectButton;

 private:
  void onPlayTriggered(lumen::events::Event* event);
  void playAfterConnect();

  bool _playListening = false;
};

}  // namespace vantrel::ui::mainMenu
