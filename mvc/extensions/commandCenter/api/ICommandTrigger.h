#pragma once
#include <string>

namespace mvc::extensions::commandCenter::api {

// What a mapping list switches on with its first mapping and off with its
// last.
class ICommandTrigger {
 public:
  virtual ~ICommandTrigger() = default;
  virtual void activate() = 0;
  virtual void deactivate() = 0;
  // For log messages.
  virtual std::string toString() const { return "[object CommandTrigger]"; }
};

}  // namespace mvc::extensions::commandCenter::api
