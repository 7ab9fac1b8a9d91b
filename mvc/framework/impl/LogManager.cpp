/*
 * Filters messages by level and fans them out to the targets; the loggers it creates point back to
 * it as their own target.
 */
#include "mvc/framework/impl/LogManager.h"

#include "mvc/framework/api/LogLevel.h"
#include "mvc/framework/impl/Logger.h"

namespace mvc::framework::impl {

LogManager::LogManager() : _logLevel(api::LogLevel::INFO) {}

LogManager::~LogManager() = default;

std::shared_ptr<api::ILogger> LogManager::getLogger(const foundation::Object* source) {
  return std::make_shared<Logger>(source, this);
}

void LogManager::addLogTarget(std::shared_ptr<api::ILogTarget> target) {
  // Null is dropped here because log calls each target without a check.
  if (target) _targets.push_back(std::move(target));
}

void LogManager::log(const foundation::Object* source, unsigned level, int timestamp, const std::string& message,
                     const foundation::ValueArray& params) {
  if (level > _logLevel) return;
  // A target may add or remove targets while logging.
  auto targets = _targets;
  // The copied shared pointers also keep a target alive if it is removed during the loop.
  for (const auto& t : targets) t->log(source, level, timestamp, message, params);
}

void LogManager::removeAllTargets() { _targets.clear(); }

}  // namespace mvc::framework::impl
