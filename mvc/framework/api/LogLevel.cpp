#include "mvc/framework/api/LogLevel.h"

namespace mvc::framework::api {

namespace {
std::array<const char*, 33> makeNames() {
  std::array<const char*, 33> names{};
  names[LogLevel::FATAL] = "FATAL";
  names[LogLevel::ERROR] = "ERROR";
  names[LogLevel::WARN] = "WARN";
  names[LogLevel::INFO] = "INFO";
  names[LogLevel::DEBUG] = "DEBUG";
  return names;
}
}  // namespace

const std::array<const char*, 33> LogLevel::NAME = makeNames();

}  // namespace mvc::framework::api
