#pragma once
#include <string>
#include <string_view>

namespace vantrel::misc {

// Check values: MD5 as lower-case hex, HMAC-SHA256 as Base64.
class Md5Extension {
 public:
  // MD5 of the text's UTF-8 bytes: 32 lower-case hexadecimal digits.
  static std::string encode(std::string_view text);
  // HMAC-SHA256 of data keyed with key (both UTF-8 bytes), as standard
  // Base64 with padding (44 characters). Throws foundation::errors::Error
  // when hashing fails.
  static std::string hmacSha256(std::string_view data, std::string_view key);
};

}  // namespace vantrel::misc
