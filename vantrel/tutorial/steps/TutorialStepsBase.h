#pragma once
#include <memory>
#include <optional>
#include <string>

#include "foundation/events/EventDispatcher.h"

namespace vantrel::domain::tutorial {
class TutorialData;
}

namespace vantrel::tutorial::steps {

// The root of every tutorial step: one per enabled configuration entry,
// living for the whole run and prepared and cleaned for each of its runs.
class TutorialStepsBase : public foundation::events::EventDispatcher {
 public:
  ~TutorialStepsBase() override;

  // --- in slot order ---
  // Starts listening for the moment the tutorial may begin.
  virtual void subscribe() {}
  // Readies the step just before its tutorial state is requested.
  virtual void prepare() {}
  virtual void resize() {}
  // Ends the run and releases what it holds.
  virtual void clean() {}
  virtual int level() const { return 0; }
  virtual std::optional<std::string> translationDomain() const { return std::nullopt; }
  virtual bool active() const { return false; }
  virtual int actionIndex() const { return 0; }
  virtual std::shared_ptr<domain::tutorial::TutorialData> tutorialData() const { return nullptr; }
  // The text of "textNum" followed by the action id, in the step's domain.
  virtual std::string domainText(int actionId) const;
};

}  // namespace vantrel::tutorial::steps
