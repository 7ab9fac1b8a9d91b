/*
 * Links a row of buttons to the tabs of the map menu dialog. onUIInitialized attaches one handler
 * per bound button; a handler passes its tab name to openTab, which asks the dialog manager for a
 * window with that name in its parameters. MapMenuDialog reads the name when it initializes. The
 * _listening flag pairs attaching with detaching, whichever of dispose and the destructor comes
 * first.
 */
#include "vantrel/ui/menu/MapMenuSettingsPanel.h"

#include "display/events/EventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/app/Repository.h"
#include "vantrel/ui/constructor/elements/UIButton.h"
#include "vantrel/ui/menu/MapMenuMailButton.h"
#include "vantrel/ui/menu/UILeaderboardButton.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace vantrel::ui::menu {

// Builds one JSON entry by joining adjacent literals. BUTTON_CLASS works as an argument because it
// is a macro for a literal too.
#define PANEL_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"
#define BUTTON_CLASS "com.tramlo.vantrel.ui.constructor.elements.UIButton"

// The field strings must repeat the names in the vars text, while the second argument of an entry
// is the element's name in the template: _buttonRating, for instance, is bound to ButtonLeadMap.
INJECT_CLASS(MapMenuSettingsPanel, "com.tramlo.vantrel.ui.menu.MapMenuSettingsPanel",
             "com.tramlo.vantrel.ui.constructor.elements.UIElement",
             R"({"vars":[)" PANEL_IG("_buttonSettings", "ButtonSettings", BUTTON_CLASS)
             "," PANEL_IG("_buttonMail", "ButtonMailMap", "com.tramlo.vantrel.ui.menu.MapMenuMailButton")
             "," PANEL_IG("_buttonRating", "ButtonLeadMap", "com.tramlo.vantrel.ui.menu.UILeaderboardButton")
             "," PANEL_IG("_buttonQuests", "ButtonQuestsMap", BUTTON_CLASS)
             "," PANEL_IG("_buttonMap", "ButtonMap", BUTTON_CLASS) "]}")
    .ctor<>()
    .field("_buttonSettings", &MapMenuSettingsPanel::_buttonSettings)
    .field("_buttonMail", &MapMenuSettingsPanel::_buttonMail)
    .field("_buttonRating", &MapMenuSettingsPanel::_buttonRating)
    .field("_buttonQuests", &MapMenuSettingsPanel::_buttonQuests)
    .field("_buttonMap", &MapMenuSettingsPanel::_buttonMap);

#undef PANEL_IG
#undef BUTTON_CLASS

namespace {
// Accepts null, so a title's template may leave out some of the buttons.
void hook(lumen::events::EventDispatcher* button, bool on, const lumen::events::EventListener& listener) {
  if (!button) return;
  if (on)
    button->addEventListener(constructor::elements::UIElement::TRIGGERED, listener);
  else
    button->removeEventListener(constructor::elements::UIElement::TRIGGERED, listener);
}
}  // namespace

MapMenuSettingsPanel::MapMenuSettingsPanel() = default;
MapMenuSettingsPanel::~MapMenuSettingsPanel() { listen(false); }

void MapMenuSettingsPanel::listen(bool on) {
  if (on == _listening) return;
  // The flag records that hooking was requested, not that a button was found; the buttons must
  // therefore be bound before the first listen(true).
  _listening = on;
  hook(_buttonSettings.get(), on, lumen::events::EventListener(this, &MapMenuSettingsPanel::onSettingsClick));
  // Passing this pointer as an EventDispatcher needs the full class, which is why this file
  // includes the mail and leaderboard button headers that the panel's header only forward
  // declares.
  hook(_buttonMail.get(), on, lumen::events::EventListener(this, &MapMenuSettingsPanel::onMailClick));
  hook(_buttonRating.get(), on, lumen::events::EventListener(this, &MapMenuSettingsPanel::onRatingClick));
  hook(_buttonQuests.get(), on, lumen::events::EventListener(this, &MapMenuSettingsPanel::onQuestsClick));
  hook(_buttonMap.get(), on, lumen::events::EventListener(this, &MapMenuSettingsPanel::onMapClick));
}

void MapMenuSettingsPanel::onUIInitialized() {
  UIElement::onUIInitialized();
  listen(true);
  // No quests yet: the tab stays out of reach from here.
  if (_buttonQuests) _buttonQuests->enabled(false);
}

// Does nothing without a repository or dialog manager, so a press too early or too late is simply
// dropped.
void MapMenuSettingsPanel::openTab(const std::string& tab) {
  auto* repository = app::Repository::getInstance();
  auto* dialogs = repository ? repository->dialogManager() : nullptr;
  if (!dialogs) return;
  dialogs->createWindow(MAP_MENU_DIALOG, std::make_shared<windows::dialogManager::dialogWindowParams::MapMenuDialogParams>(tab));
}

// These strings are compared exactly with the names in the dialog's tab table, so the spelling and
// capitals must match.
void MapMenuSettingsPanel::onSettingsClick(lumen::events::Event*) { openTab("SETTINGS"); }
void MapMenuSettingsPanel::onMailClick(lumen::events::Event*) { openTab("MAIL"); }
void MapMenuSettingsPanel::onRatingClick(lumen::events::Event*) { openTab("RATING"); }
void MapMenuSettingsPanel::onQuestsClick(lumen::events::Event*) { openTab("QUESTS"); }
// The dialog's table has no "MAP" entry, so this press ends on its first tab, SETTINGS, with a
// warning in the log.
void MapMenuSettingsPanel::onMapClick(lumen::events::Event*) { openTab("MAP"); }

// The panel keeps ownership; the result is null while no such button is bound.
UILeaderboardButton* MapMenuSettingsPanel::getButtonRating() const { return _buttonRating.get(); }

void MapMenuSettingsPanel::dispose() {
  listen(false);
  UIElement::dispose();
}

}  // namespace vantrel::ui::menu
