#pragma once
#include <memory>
#include <vector>

#include "mvc/framework/api/ILogTarget.h"

namespace mvc::framework::api {
class ILogger;
}

namespace mvc::framework::impl {

// Hands out loggers and holds the log level and the log targets.
class LogManager : public api::ILogTarget {
 public:
  LogManager();
  ~LogManager() override;

  std::shared_ptr<api::ILogger> getLogger(const foundation::Object* source);
  void addLogTarget(std::shared_ptr<api::ILogTarget> target);
  // Passes the message on to every target when its level is not above ours.
  void log(const foundation::Object* source, unsigned level, int timestamp, const std::string& message,
           const foundation::ValueArray& params) override;
  void removeAllTargets();

  unsigned logLevel() const { return _logLevel; }
  void logLevel(unsigned value) { _logLevel = value; }

 private:
  unsigned _logLevel;
  std::vector<std::shared_ptr<api::ILogTarget>> _targets;
};

}  // namespace mvc::framework::impl
