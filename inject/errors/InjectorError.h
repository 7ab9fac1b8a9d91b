#pragma once
#include <string>

#include "foundation/errors/Error.h"

namespace inject::errors {

// Failures of the injector: missing mappings, sealed mappings, bad metadata.
class InjectorError : public foundation::errors::Error {
 public:
  explicit InjectorError(foundation::Value message = std::string(), foundation::Value id = 0)
      : foundation::errors::Error(std::move(message), std::move(id)) {}
};

}  // namespace inject::errors
