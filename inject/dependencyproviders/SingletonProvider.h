#pragma once
#include "foundation/Object.h"
#include "inject/dependencyproviders/DependencyProvider.h"

namespace inject::dependencyproviders {

// One instance, made on the first request by the injector whose mapping
// created the provider, shared by that injector and its descendants.
class SingletonProvider : public foundation::Object, public DependencyProvider {
 public:
  SingletonProvider(ClassRef responseType, Injector* creatingInjector);
  ~SingletonProvider() override;
  foundation::Value apply(ClassRef targetType, Injector& activeInjector,
                          const InjectParameters* injectParameters) override;
  void destroy() override;

 private:
  foundation::ObjectPtr createResponse(Injector& injector);

  ClassRef _responseType;
  Injector* _creatingInjector;
  foundation::Value _response;
  bool _destroyed = false;
  bool _creating = false;
};

}  // namespace inject::dependencyproviders
