#pragma once
#include <map>
#include <string>
#include <vector>

#include "mvc/framework/api/Handlers.h"

namespace mvc::framework::impl {

// Handlers by message, run in order (or in reverse) and then a callback.
class MessageDispatcher {
 public:
  void addMessageHandler(const foundation::Value& message, const api::Handler& handler);
  bool hasMessageHandler(const foundation::Value& message) const;
  void removeMessageHandler(const foundation::Value& message, const api::Handler& handler);
  void dispatchMessage(const foundation::Value& message, const api::MessageCallback& callback = nullptr,
                       bool reverse = false);

 private:
  std::map<std::string, std::vector<api::Handler>> _handlers;
};

}  // namespace mvc::framework::impl
