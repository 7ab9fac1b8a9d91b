#pragma once
#include <string>

#include "foundation/Object.h"

namespace vantrel::domain {

// One read of a saved reply: the stored check value and the JSON after it.
class LocalResponseData : public foundation::Object {
 public:
  LocalResponseData() = default;
  LocalResponseData(std::string hash, std::string json) : hash(std::move(hash)), json(std::move(json)) {}

  std::string hash;
  std::string json;
};

}  // namespace vantrel::domain
