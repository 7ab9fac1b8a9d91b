#include "mvc/framework/api/LifecycleError.h"

namespace mvc::framework::api {

LifecycleError::LifecycleError(const std::string& message) : Error(message) {}

}  // namespace mvc::framework::api
