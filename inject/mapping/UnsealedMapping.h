#pragma once
#include "inject/mapping/ProviderlessMapping.h"

namespace inject {
class Injector;
}

namespace inject::mapping {

// A mapping as returned by the provider-setting operations.
class UnsealedMapping : public ProviderlessMapping {
 public:
  virtual ProviderlessMapping& softly() = 0;
  virtual ProviderlessMapping& locally() = 0;
  virtual UnsealedMapping& setInjector(Injector* injector) = 0;
};

}  // namespace inject::mapping
