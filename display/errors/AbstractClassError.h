#pragma once
#include "foundation/errors/Error.h"

namespace lumen::errors {

// Thrown when a class that may only be derived from is instantiated.
class AbstractClassError : public foundation::errors::Error {
 public:
  using Error::Error;
};

}  // namespace lumen::errors
