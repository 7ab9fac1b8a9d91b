#pragma once
#include "inject/dependencyproviders/ForwardingProvider.h"

namespace inject::dependencyproviders {

// Marks a soft mapping: it answers only when no ancestor maps the id.
class SoftDependencyProvider : public ForwardingProvider {
 public:
  using ForwardingProvider::ForwardingProvider;
};

}  // namespace inject::dependencyproviders
