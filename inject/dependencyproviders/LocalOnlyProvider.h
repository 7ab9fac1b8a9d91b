#pragma once
#include "inject/dependencyproviders/ForwardingProvider.h"

namespace inject::dependencyproviders {

// Marks a local mapping: it answers only requests made to its own injector.
class LocalOnlyProvider : public ForwardingProvider {
 public:
  using ForwardingProvider::ForwardingProvider;
};

}  // namespace inject::dependencyproviders
