#include "pollek/ui/field/SettingsButton.h"

#include "foundation/events/Event.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/M3Repository.h"

namespace pollek::ui::field {

SettingsButton::SettingsButton() = default;
SettingsButton::~SettingsButton() = default;

bool SettingsButton::click() {
  // The level state owns the pause dialog's guards (no pause over the win
  // or lose dialogs) and its parameters; the button only asks.
  if (auto* repository = vantrel::domain::M3Repository::getInstance()) {
    foundation::events::Event event(CLOSE_LEVEL_CLICK);
    repository->dispatchEvent(event);
  }
  return true;
}

void SettingsButton::triggered() {
  UIButton::triggered();
  click();
}

INJECT_CLASS(SettingsButton, "com.tramlo.pollek.ui.field.SettingsButton",
             "com.tramlo.vantrel.ui.constructor.elements.UIButton", nullptr)
    .ctor<>();

}  // namespace pollek::ui::field
