/*
 * Adds a translated caption and a press handler to the leaderboard button. Once the template is
 * bound, onUIInitialized() sets the caption and starts listening for the button's own trigger
 * event, which opens the dialog through the repository's dialog manager. The _listening flag
 * records the subscription, so dispose() and the destructor can both end it.
 */
#include "vantrel/ui/menu/UILeaderboardLabelButton.h"

#include "display/events/EventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/app/Repository.h"
#include "vantrel/resources/T.h"
#include "vantrel/ui/constructor/elements/UITextField.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::ui::menu {

#define LABEL_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"

INJECT_CLASS(UILeaderboardLabelButton, "com.tramlo.vantrel.ui.menu.UILeaderboardLabelButton",
             "com.tramlo.vantrel.ui.menu.UILeaderboardButton",
             R"({"vars":[)" LABEL_IG("_tfTitle", "tfTitle", "lumen.text.TextField")
             "," LABEL_IG("upForTutorial", "up", "com.tramlo.vantrel.ui.constructor.elements.UIElement") "]}")
    .ctor<>()
    .field("_tfTitle", &UILeaderboardLabelButton::_tfTitle)
    .field("upForTutorial", &UILeaderboardLabelButton::upForTutorial);

#undef LABEL_IG

UILeaderboardLabelButton::UILeaderboardLabelButton() = default;
UILeaderboardLabelButton::~UILeaderboardLabelButton() { listenClick(false); }

void UILeaderboardLabelButton::listenClick(bool on) {
  // Makes repeated calls harmless: the destructor's call after dispose() returns here.
  if (on == _listening) return;
  _listening = on;
  // Adding and removing both use a listener built from the same object and method, so no listener
  // has to be stored.
  const lumen::events::EventListener listener(this, &UILeaderboardLabelButton::onClick);
  if (on)
    addEventListener(TRIGGERED, listener);
  else
    removeEventListener(TRIGGERED, listener);
}

void UILeaderboardLabelButton::onUIInitialized() {
  UILeaderboardButton::onUIInitialized();
  // Sets the first caption through the same path as a later language change, so the text is looked
  // up in one place.
  onLangChanged();
  listenClick(true);
}

void UILeaderboardLabelButton::onLangChanged() {
  UILeaderboardButton::onLangChanged();
  if (_tfTitle) _tfTitle->text(resources::T::domainText("common", "top"));
}

void UILeaderboardLabelButton::onClick(lumen::events::Event*) {
  auto* repository = app::Repository::getInstance();
  // Without a repository or a dialog manager the press does nothing.
  if (auto* dialogs = repository ? repository->dialogManager() : nullptr) dialogs->createWindow(DIALOG, nullptr, false);
}

void UILeaderboardLabelButton::dispose() {
  listenClick(false);
  UILeaderboardButton::dispose();
}

}  // namespace vantrel::ui::menu
