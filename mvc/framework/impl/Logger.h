#pragma once
#include "mvc/framework/api/ILogger.h"

namespace mvc::framework::api {
class ILogTarget;
}

namespace mvc::framework::impl {

// The framework's logger: every operation does nothing, so no framework log
// call produces output. Source and target are kept only for identification.
class Logger : public api::ILogger {
 public:
  Logger(const foundation::Object* source, api::ILogTarget* target);

  void debug(const std::string& message, const foundation::ValueArray& params = {}) override;
  void info(const std::string& message, const foundation::ValueArray& params = {}) override;
  void warn(const std::string& message, const foundation::ValueArray& params = {}) override;
  void error(const std::string& message, const foundation::ValueArray& params = {}) override;
  void fatal(const std::string& message, const foundation::ValueArray& params = {}) override;

  const foundation::Object* source() const { return _source; }
  api::ILogTarget* target() const { return _target; }

 private:
  const foundation::Object* _source;
  api::ILogTarget* _target;  // not owned; never written to
};

}  // namespace mvc::framework::impl
