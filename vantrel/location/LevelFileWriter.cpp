/*
 * Puts the MD5 of level, body and salt in front of the body; LevelsManager recomputes the same
 * concatenation, so order and salt must match on both sides.
 */
#include "vantrel/location/LevelFileWriter.h"

#include "foundation/misc/Md5Extension.h"

namespace vantrel::location {

std::string LevelFileWriter::checkValue(std::int32_t level, std::string_view body, std::string_view salt) {
  std::string text = std::to_string(level);
  text.append(body);
  text.append(salt);
  return misc::Md5Extension::encode(text);
}

std::string LevelFileWriter::levelFile(std::int32_t level, std::string_view body, std::string_view salt) {
  return checkValue(level, body, salt).append(body);
}

}  // namespace vantrel::location
