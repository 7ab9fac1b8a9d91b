#pragma once
#include "foundation/errors/Error.h"

namespace rig::objects::amfReader {

// A skeleton or atlas file that cannot be read: an unknown or unexpected
// AMF3 value, a reference or length the stream does not hold, a value of the
// wrong type, or records the runtime could not trust.
class AmfFormatError : public foundation::errors::Error {
 public:
  using Error::Error;
};

}  // namespace rig::objects::amfReader
