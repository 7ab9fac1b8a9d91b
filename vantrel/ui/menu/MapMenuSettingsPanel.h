/*
 * Declares a panel whose bound buttons lead to overridable click handlers, and those to openTab,
 * which opens the dialog on a named tab. The buttons are filled in from the template before
 * onUIInitialized hooks them up.
 */
#pragma once
#include <memory>
#include <string>

#include "vantrel/ui/constructor/elements/UIElement.h"

namespace lumen::events {
class Event;
}

namespace vantrel::ui::menu {

class MapMenuMailButton;
class UILeaderboardButton;

// A title's row of buttons that open the tabs of the map menu dialog.
class MapMenuSettingsPanel : public constructor::elements::UIElement {
 public:
  INJECT_DECLARE();
  static constexpr const char* MAP_MENU_DIALOG = "MAP_MENU_DIALOG";

  MapMenuSettingsPanel();
  ~MapMenuSettingsPanel() override;

  // The event may be left out, so a handler can be called directly to act like a press; an
  // override must not rely on it being set.
  virtual void onSettingsClick(lumen::events::Event* event = nullptr);
  virtual void onMailClick(lumen::events::Event* event = nullptr);
  virtual void onRatingClick(lumen::events::Event* event = nullptr);
  virtual void onQuestsClick(lumen::events::Event* event = nullptr);
  virtual void onMapClick(lumen::events::Event* event = nullptr);
  virtual UILeaderboardButton* getButtonRating() const;

  void onUIInitialized() override;
  void dispose() override;

  // Bound from the template.
  std::shared_ptr<constructor::elements::UIButton> _buttonSettings;
  std::shared_ptr<MapMenuMailButton> _buttonMail;
  std::shared_ptr<UILeaderboardButton> _buttonRating;
  std::shared_ptr<constructor::elements::UIButton> _buttonQuests;
  std::shared_ptr<constructor::elements::UIButton> _buttonMap;

 protected:
  // Protected, so that a title's own handlers can open a tab by name.
  void openTab(const std::string& tab);

 private:
  void listen(bool on);
  // True from listen(true) to listen(false); keeps handlers from being attached or removed twice.
  bool _listening = false;
};

}  // namespace vantrel::ui::menu
