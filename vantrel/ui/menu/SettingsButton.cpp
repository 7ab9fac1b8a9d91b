/*
 * Opens the settings dialog suited to the current state when its inner button is pressed.
 * onUIInitialized puts the listener on the bound button, whose press goes through onSettingButton
 * to click. click first checks whether the board may be interrupted, then chooses between two
 * dialogs by the state's group.
 */
#include "vantrel/ui/menu/SettingsButton.h"

#include "display/events/EventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/app/Repository.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/M3StateManager.h"
#include "vantrel/ui/constructor/elements/UIButton.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::ui::menu {

// Timeline and field are marked optional because the button also serves screens without a board;
// code using them must check for null.
INJECT_CLASS(SettingsButton, "com.tramlo.vantrel.ui.menu.SettingsButton",
             "com.tramlo.vantrel.ui.constructor.elements.UIElement",
             R"({"vars":[)"
             R"({"name":"_timeline","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"},)"
             R"({"name":"_gameField","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_settingsButton","metadata":[{"name":"IG","value":[{"key":"name","value":"settingsButton"}]}],"type":"com.tramlo.vantrel.ui.constructor.elements.UIButton"}]})")
    .ctor<>()
    .field("_timeline", &SettingsButton::_timeline)
    .field("_gameField", &SettingsButton::_gameField)
    .field("_settingsButton", &SettingsButton::_settingsButton);

SettingsButton::SettingsButton() = default;
SettingsButton::~SettingsButton() { listen(false); }

void SettingsButton::listen(bool on) {
  // The button to release is the remembered one, since a new layout may have replaced
  // _settingsButton already. Being weak, the memory doesn't keep an old button alive.
  auto button = on ? _settingsButton : _listened.lock();
  if (button) {
    const lumen::events::EventListener listener(this, &SettingsButton::onSettingButton);
    if (on)
      button->addEventListener(TRIGGERED, listener);
    else
      button->removeEventListener(TRIGGERED, listener);
  }
  _listened = on ? button : nullptr;
}

void SettingsButton::onUIInitialized() {
  UIElement::onUIInitialized();
  // The old button is let go before the new one is remembered; in the other order the listener
  // would be taken off the new button.
  listen(false);
  listen(true);
}

// The result of click matters to callers of the interface; a button press has no use for it.
void SettingsButton::onSettingButton(lumen::events::Event*) { click(); }

// The board check needs both the timeline and the field. On the map, where they are absent, it is
// skipped and the dialog can open.
bool SettingsButton::click() {
  // A move being played, or a field that takes no input, keeps the board.
  if (_timeline && _gameField && (_timeline->cycleStarted() || !_gameField->active)) return true;
  auto* repository = app::Repository::getInstance();
  if (!repository) return true;
  // The small dialog stands when there is no state manager or no current state. With a state, one
  // in the LEVEL group keeps the small dialog and another gets SETTINGS_DIALOG.
  const char* dialog = SETTINGS_DIALOG_SMALL;
  if (auto* states = repository->stateManager())
    if (const auto& current = states->currentState())
      dialog = state::M3StateManager::inGroup(state::M3StateManager::LEVEL, current->stateName()) ? SETTINGS_DIALOG_SMALL
                                                                                                 : SETTINGS_DIALOG;
  // Without a dialog manager nothing opens, yet the press still counts as taken.
  if (auto* dialogs = repository->dialogManager()) dialogs->createWindow(dialog);
  return true;
}

void SettingsButton::dispose() {
  listen(false);
  UIElement::dispose();
}

}  // namespace vantrel::ui::menu
