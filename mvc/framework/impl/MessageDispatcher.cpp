/*
 * Files handlers under the text of a message and runs a snapshot of the list on dispatch, so
 * handlers added or removed meanwhile take effect only at the next dispatch.
 */
#include "mvc/framework/impl/MessageDispatcher.h"

#include <algorithm>

#include "mvc/framework/impl/MessageRunner.h"

namespace mvc::framework::impl {

void MessageDispatcher::addMessageHandler(const foundation::Value& message, const api::Handler& handler) {
  auto& list = _handlers[message.toString()];
  // A handler equal to one already listed is ignored, so it runs once per dispatch.
  if (std::find(list.begin(), list.end(), handler) == list.end()) list.push_back(handler);
}

bool MessageDispatcher::hasMessageHandler(const foundation::Value& message) const {
  return _handlers.count(message.toString()) != 0;
}

void MessageDispatcher::removeMessageHandler(const foundation::Value& message, const api::Handler& handler) {
  auto it = _handlers.find(message.toString());
  if (it == _handlers.end()) return;
  auto& list = it->second;
  auto h = std::find(list.begin(), list.end(), handler);
  if (h == list.end()) return;
  list.erase(h);
  // hasMessageHandler only looks for the key, so an empty list must not stay behind.
  if (list.empty()) _handlers.erase(it);
}

void MessageDispatcher::dispatchMessage(const foundation::Value& message, const api::MessageCallback& callback,
                                        bool reverse) {
  auto it = _handlers.find(message.toString());
  if (it == _handlers.end()) {
    // With no handlers the callback gets an empty value, not the message.
    if (callback) callback(nullptr, foundation::Value());
    return;
  }
  // The runner takes handlers off the end, so the registration order needs
  // the copy reversed.
  std::vector<api::Handler> handlers = it->second;
  // Handlers A, B, C become C, B, A and are taken off as A, B, C; with reverse set the copy stays
  // as it is and C runs first.
  if (!reverse) std::reverse(handlers.begin(), handlers.end());
  MessageRunner(message, std::move(handlers), callback).run();
}

}  // namespace mvc::framework::impl
