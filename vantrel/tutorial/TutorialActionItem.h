#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace inject {
class Injector;
}
namespace vantrel::domain::tutorial {
class TutorialActionsData;
}
namespace vantrel::tutorial::actionUtils {
class TutorialActionUtil;
}
namespace vantrel::tutorial::steps {
class TutorialActionStepsBase;
}

namespace vantrel::tutorial {

// One action of a step's queue: the utilities that show and check it. It
// owns its utilities; the step owns it for one run.
class TutorialActionItem : public foundation::Object {
 public:
  using Util = std::shared_ptr<actionUtils::TutorialActionUtil>;

  TutorialActionItem(std::shared_ptr<domain::tutorial::TutorialActionsData> actionsData,
                     steps::TutorialActionStepsBase* constructor, inject::Injector* injector);
  ~TutorialActionItem() override;

  // --- in slot order ---
  virtual TutorialActionItem& addUtil(Util util, bool initNow = false);
  virtual void intitUtils();
  virtual void apply(const std::function<void()>& callback);
  virtual void resize();
  virtual void dispose();
  virtual void init(const Util& util);

  const std::vector<Util>& utils() const { return _utils; }
  const std::shared_ptr<domain::tutorial::TutorialActionsData>& actionsData() const { return _actionsData; }
  bool disposed() const { return _disposed; }

 private:
  inject::Injector* _ingector;
  std::vector<Util> _utils;
  std::shared_ptr<domain::tutorial::TutorialActionsData> _actionsData;
  steps::TutorialActionStepsBase* _constructor;
  bool _disposed = false;
};

}  // namespace vantrel::tutorial
