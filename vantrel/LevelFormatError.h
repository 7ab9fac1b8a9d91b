#pragma once
#include "foundation/errors/Error.h"

namespace vantrel {

// Thrown by the level parsers when a description lacks a block it cannot do
// without, or holds a value of the wrong kind where a block is expected.
class LevelFormatError : public foundation::errors::Error {
 public:
  using Error::Error;
};

}  // namespace vantrel
