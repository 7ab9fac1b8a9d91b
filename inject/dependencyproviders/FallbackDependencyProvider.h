#pragma once
#include <string>

#include "inject/dependencyproviders/DependencyProvider.h"

namespace inject::dependencyproviders {

// Answers ids that nothing maps, when it says it will.
class FallbackDependencyProvider : public DependencyProvider {
 public:
  virtual bool prepareNextRequest(const std::string& mappingId) = 0;
  // Text form used in the missing-mapping message.
  virtual std::string toString() const { return "[object FallbackDependencyProvider]"; }
};

}  // namespace inject::dependencyproviders
