#pragma once
#include <string>
#include <string_view>

#include "foundation/errors/Error.h"

namespace vantrel::game::requirements {

// A boss's "testData" block names a key that its record has no field for.
class UnitDataKeyError : public foundation::errors::Error {
 public:
  explicit UnitDataKeyError(std::string_view key)
      : foundation::errors::Error(foundation::Value("Error parse unit data key:" + std::string(key))) {}
};

}  // namespace vantrel::game::requirements
