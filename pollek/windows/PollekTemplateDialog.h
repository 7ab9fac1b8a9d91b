#pragma once
#include <string>

#include "vantrel/windows/base/DialogWindowClickAreaClose.h"
#include "vantrel/windows/base/DialogWindowLumen.h"

namespace lumen::events {
class Event;
}

namespace pollek::windows {

// A dialog shown as its template draws it, for the names whose own window
// is not made yet: its close button ("ButtonExit", "ButtonClose") and the
// back key close it, and every other button press closes it too.
class PollekTemplateDialog : public vantrel::windows::base::DialogWindowLumen {
 public:
  // The template for the name: "<base>_landscape.json" and
  // "<base>_portrait.json" when the library has them, else "<base>.json".
  explicit PollekTemplateDialog(const std::string& templateBase);

  bool onEscapeButtonClicked() override;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> getTemplateSocialPortrait() override;
  void initialize() override;
  void dispose() override;

  // The last button pressed; empty before any.
  const std::string& pressed() const { return _pressed; }

 protected:
  void onTriggered(lumen::events::Event* event);

  std::shared_ptr<vantrel::ui::constructor::TemplateData> _portrait;
  std::string _pressed;
};

// The goal preview: closes on any touch once opened.
class PollekGoalPreviewDialog : public vantrel::windows::base::DialogWindowClickAreaClose {
 public:
  explicit PollekGoalPreviewDialog(const std::string& templateFile);
  // The caller hears of the closing through the parameters' callback.
  void dispose() override;

 private:
  bool _called = false;
};

}  // namespace pollek::windows
