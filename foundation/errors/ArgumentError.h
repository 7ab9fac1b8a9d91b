#pragma once
#include "foundation/errors/Error.h"

namespace foundation::errors {

// A bad argument.
class ArgumentError : public Error {
 public:
  using Error::Error;
};

}  // namespace foundation::errors
