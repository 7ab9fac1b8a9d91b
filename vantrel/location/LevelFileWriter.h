#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel::location {

// Writes level files the way LevelsManager reads them: the check value,
// then the body with nothing between.
class LevelFileWriter {
 public:
  LevelFileWriter() = delete;

  // MD5 of the decimal level, the body and the salt, as lower-case hex.
  static std::string checkValue(std::int32_t level, std::string_view body, std::string_view salt);
  static std::string levelFile(std::int32_t level, std::string_view body, std::string_view salt);
};

}  // namespace vantrel::location
