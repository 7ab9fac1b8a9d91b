#pragma once
#include <functional>
#include <memory>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace inject {
class Injector;
}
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

// One piece of an action: shows or checks one thing. Every utility says
// what it does in `execute`; the base refuses to run.
class TutorialActionUtil : public foundation::Object {
 public:
  using Callback = std::function<void()>;

  TutorialActionUtil();
  ~TutorialActionUtil() override;

  // --- in slot order ---
  virtual void postConstruct();
  // Throws "Execute TutorialActionUtil non override".
  virtual void execute(const Callback& callback);
  virtual void resize() {}
  // Safe to call more than once; overrides undo only what an initialised utility set up.
  virtual void dispose();
  virtual void actionsData(std::shared_ptr<domain::tutorial::TutorialActionsData> value);
  virtual void constructor(steps::TutorialActionStepsBase* value);
  virtual void constainer(TutorialActionItem* value);

  // What the action item runs for every utility.
  void executeInternal(const Callback& callback);

  bool executed() const { return _executed; }
  bool inited() const { return _inited; }
  const std::shared_ptr<domain::tutorial::TutorialActionsData>& actionsData() const { return _actionsData; }
  TutorialActionItem* constainer() const { return _constainer; }

 protected:
  std::shared_ptr<foundation::events::IEventDispatcher> _ed;
  // Where the utility finds its services: the level's injector for level utilities.
  inject::Injector* _injector = nullptr;
  std::shared_ptr<domain::tutorial::TutorialActionsData> _actionsData;
  TutorialActionItem* _constainer = nullptr;
  bool _executed = false;
  bool _inited = false;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::tutorial::actionUtils
