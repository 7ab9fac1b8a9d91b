/*
 * Drains the handler list from the back and then reports completion through the callback with a
 * null error; an exception from a handler leaves run before that.
 */
#include "mvc/framework/impl/MessageRunner.h"

#include "mvc/framework/impl/SafelyCallBack.h"

namespace mvc::framework::impl {

MessageRunner::MessageRunner(foundation::Value message, std::vector<api::Handler> handlers,
                             api::MessageCallback callback)
    : _message(std::move(message)), _handlers(std::move(handlers)), _callback(std::move(callback)) {}

void MessageRunner::run() {
  while (!_handlers.empty()) {
    api::Handler handler = std::move(_handlers.back());
    // Removed before the call, so a second run would not repeat the handler.
    _handlers.pop_back();
    if (handler) handler();
  }
  if (_callback) SafelyCallBack::safetyCall(_callback, nullptr, _message);
}

}  // namespace mvc::framework::impl
