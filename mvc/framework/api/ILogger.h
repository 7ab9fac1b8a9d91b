#pragma once
#include <string>

#include "foundation/Value.h"

namespace mvc::framework::api {

// A logger for one source. Messages are templates whose "{0}", "{1}" stand
// for the entries of params.
class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void debug(const std::string& message, const foundation::ValueArray& params = {}) = 0;
  virtual void info(const std::string& message, const foundation::ValueArray& params = {}) = 0;
  virtual void warn(const std::string& message, const foundation::ValueArray& params = {}) = 0;
  virtual void error(const std::string& message, const foundation::ValueArray& params = {}) = 0;
  virtual void fatal(const std::string& message, const foundation::ValueArray& params = {}) = 0;
};

}  // namespace mvc::framework::api
