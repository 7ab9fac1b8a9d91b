#pragma once
#include "foundation/errors/Error.h"

namespace vantrel::misc {

// Thrown by XMLManager::XMLStringToObject for text that is not well-formed
// XML; the message holds the parser's description and byte offset.
class XMLParseError : public foundation::errors::Error {
 public:
  using Error::Error;
};

}  // namespace vantrel::misc
