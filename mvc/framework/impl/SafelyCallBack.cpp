/*
 * Forwards an error and a message to a callback, or does nothing when the callback is empty.
 */
#include "mvc/framework/impl/SafelyCallBack.h"

namespace mvc::framework::impl {

void SafelyCallBack::safetyCall(const api::MessageCallback& callback, const api::ErrorPtr& error,
                                const foundation::Value& message) {
  if (callback) callback(error, message);
}

}  // namespace mvc::framework::impl
