#pragma once
#include <string>
#include <vector>

#include "foundation/Value.h"

namespace vantrel::net {

// MD5 over the values' text forms and the salt, as the game server checks it.
class SignatureUtil {
 public:
  static std::string make(const std::vector<foundation::Value>& values);
  // The salt: the one setting shared with the saved replies' check values.
  static const std::string& salt();
};

}  // namespace vantrel::net
