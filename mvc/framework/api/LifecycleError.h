#pragma once
#include "foundation/errors/Error.h"

namespace mvc::framework::api {

class LifecycleError : public foundation::errors::Error {
 public:
  static constexpr const char* LATE_HANDLER_ERROR_MESSAGE = "Handler added late and will never fire";
  static constexpr const char* SYNC_HANDLER_ARG_MISMATCH = "When and After handlers must accept 0 or 1 arguments";

  explicit LifecycleError(const std::string& message);
};

}  // namespace mvc::framework::api
