#pragma once
#include "foundation/errors/Error.h"

namespace host::zlib {

// A byte source that cannot go on: the data ended ("Data end") or a
// compressed stream is broken.
class InputError : public foundation::errors::Error {
 public:
  using Error::Error;
};

}  // namespace host::zlib
