#pragma once
#include <memory>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace inject {
class Injector;
}
namespace vantrel::domain::tutorial {
class TutorialData;
}
namespace vantrel::tutorial::steps {
class TutorialStepsBase;
}

namespace vantrel::tutorial {

// Makes the step object that runs one configuration entry, by its type.
class TutorialStepsFactory : public foundation::Object {
 public:
  ~TutorialStepsFactory() override;
  // None for a type without a step class.
  virtual std::shared_ptr<steps::TutorialStepsBase> createStep(
      const std::shared_ptr<domain::tutorial::TutorialData>& data);

  inject::Injector* _injector = nullptr;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::tutorial
