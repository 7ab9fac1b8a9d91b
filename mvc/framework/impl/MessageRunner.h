#pragma once
#include <vector>

#include "mvc/framework/api/Handlers.h"

namespace mvc::framework::impl {

// Runs a list of handlers from its last entry to its first, then calls back.
class MessageRunner {
 public:
  MessageRunner(foundation::Value message, std::vector<api::Handler> handlers, api::MessageCallback callback);
  void run();

 private:
  foundation::Value _message;
  std::vector<api::Handler> _handlers;
  api::MessageCallback _callback;
};

}  // namespace mvc::framework::impl
