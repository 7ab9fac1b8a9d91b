#pragma once
#include <memory>

#include "vantrel/ui/constructor/elements/UIElement.h"
#include "vantrel/ui/field/interfaces/ISettingPanel.h"

namespace lumen::events {
class Event;
}
namespace vantrel::game {
class GameField;
}
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::ui::menu {

// The settings button of the map, the main menu and the board screen: the
// settings dialog that fits the current state, never while a move plays.
class SettingsButton : public constructor::elements::UIElement, public field::interfaces::ISettingPanel {
 public:
  INJECT_DECLARE();
  static constexpr const char* SETTINGS_DIALOG = "SettingsDialog";
  static constexpr const char* SETTINGS_DIALOG_SMALL = "SettingsDialogSmall";

  SettingsButton();
  ~SettingsButton() override;

  // Always true: the press (or the back key) is taken even when it opens nothing.
  bool click() override;
  virtual void onSettingButton(lumen::events::Event* event = nullptr);

  void onUIInitialized() override;
  void dispose() override;

  // Injected on the board screen; absent elsewhere.
  std::shared_ptr<game::timeline::GameTimeline> _timeline;
  std::shared_ptr<game::GameField> _gameField;
  // Bound from the template.
  std::shared_ptr<constructor::elements::UIButton> _settingsButton;

 private:
  void listen(bool on);
  std::weak_ptr<constructor::elements::UIButton> _listened;
};

}  // namespace vantrel::ui::menu
