#pragma once
#include "foundation/errors/Error.h"

namespace vantrel::misc {

// Thrown out of JsonCodec::jsonDecode when a number run does not convert
// (such as "1-2" or "--"). Every other malformed input decodes to none.
class JsonFormatError : public foundation::errors::Error {
 public:
  using Error::Error;
};

}  // namespace vantrel::misc
