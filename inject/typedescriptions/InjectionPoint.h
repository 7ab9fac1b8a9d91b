#pragma once
#include <memory>

#include "foundation/Object.h"
#include "inject/InjectParameters.h"
#include "inject/reflection/ClassInfo.h"

namespace inject {
class Injector;
}

namespace inject::typedescriptions {

// One step of a class's injection, linked into a chain. `last` is kept on the
// head of a chain only.
class InjectionPoint : public foundation::Object {
 public:
  InjectionPoint();
  ~InjectionPoint() override;
  virtual void applyInjection(foundation::Object& target, ClassRef targetType, Injector& injector);

  std::shared_ptr<InjectionPoint> next;
  InjectionPoint* last = nullptr;
  // The parameters of the point's "I" tag, handed to every provider it asks.
  std::shared_ptr<const InjectParameters> injectParameters;
};

}  // namespace inject::typedescriptions
