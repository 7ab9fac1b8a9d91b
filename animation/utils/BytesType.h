#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace rig::utils {

// The kind of a byte block by its first four bytes; "" when unknown or shorter.
class BytesType {
 public:
  static constexpr const char* SWF = "swf";
  static constexpr const char* PNG = "png";
  static constexpr const char* JPG = "jpg";
  static constexpr const char* ATF = "atf";
  static constexpr const char* ZIP = "zip";

  static std::string getType(std::span<const std::uint8_t> bytes);
};

}  // namespace rig::utils
