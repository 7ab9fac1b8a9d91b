#pragma once
#include "foundation/errors/Error.h"

namespace foundation::errors {

// An operation that is not allowed here, such as an abstract method called.
class IllegalOperationError : public Error {
 public:
  using Error::Error;
};

}  // namespace foundation::errors
