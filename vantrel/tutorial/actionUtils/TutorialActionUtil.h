#pragma once
#include <functional>
#include <memory>

#include "foundation/Object.h"

namespace vantrel::domain::tutorial {
class TutorialActionsData;
}

namespace vantrel::tutorial {
class TutorialActionItem;
}
namespace vantrel::tutorial::steps {
class TutorialActionStepsBase;
}

namespace vantrel::tutorial::actionUtils {

// One piece of an action: shows or checks one thing. The base does nothing,
// so an action made of plain utilities only runs and ends.
class TutorialActionUtil : public foundation::Object {
 public:
  using Callback = std::function<void()>;

  ~TutorialActionUtil() override;

  virtual void execute(const Callback& callback);
  virtual void resize() {}
  virtual void dispose() {}

  bool executed() const { return _executed; }
  void markExecuted() { _executed = true; }

  std::shared_ptr<domain::tutorial::TutorialActionsData> actionsData;
  steps::TutorialActionStepsBase* constructor = nullptr;
  TutorialActionItem* constainer = nullptr;

 private:
  bool _executed = false;
};

}  // namespace vantrel::tutorial::actionUtils
