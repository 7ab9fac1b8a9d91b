#pragma once
#include <memory>

#include "vantrel/windows/base/DialogWindowLumen.h"

namespace lumen::events {
class Event;
}
namespace lumen::text {
class TextField;
}

namespace vantrel::windows {

// "-1" life for a moment after a lost level; then, or on a press anywhere,
// it hands over to the lost-level dialog its parameters name.
class LooseLifeDialog : public base::DialogWindowLumen {
 public:
  INJECT_DECLARE();
  static constexpr const char* TRANSLATION_DOMAIN = "looseLifeDialog";
  static constexpr const char* TEMPLATE = "PopupPreLoose.json";
  static constexpr float DELAY_CLOSE = 1.5f;

  LooseLifeDialog();
  ~LooseLifeDialog() override;

  std::shared_ptr<ui::constructor::TemplateData> getTemplateSocialLandscape() override { return _templateUnversal; }
  void close() override;
  // Needs a LooseLifeWindowParams; another record refuses the window.
  void initialize() override;
  bool onEscapeButtonClicked() override;
  void dispose() override;
  virtual void onCloseClick(lumen::events::Event* event);

  std::shared_ptr<lumen::text::TextField> _tfLifeCount;
  std::shared_ptr<lumen::text::TextField> _tfDescription;

 protected:
  void listen(bool on);
  void cancelScheduledClose();

  bool _listening = false;
  bool _handedOver = false;
};

}  // namespace vantrel::windows
