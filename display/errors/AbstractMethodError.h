#pragma once
#include "foundation/errors/Error.h"

namespace lumen::errors {

// Thrown by a base-class operation that a subclass must provide.
class AbstractMethodError : public foundation::errors::Error {
 public:
  using Error::Error;
};

}  // namespace lumen::errors
