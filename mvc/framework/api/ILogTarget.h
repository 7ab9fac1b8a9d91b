#pragma once
#include <string>

#include "foundation/Value.h"

namespace mvc::framework::api {

// Where the framework's log messages would go.
class ILogTarget {
 public:
  virtual ~ILogTarget() = default;
  virtual void log(const foundation::Object* source, unsigned level, int timestamp, const std::string& message,
                   const foundation::ValueArray& params) = 0;
};

}  // namespace mvc::framework::api
