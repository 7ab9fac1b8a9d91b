#pragma once
#include <functional>
#include <memory>
#include <string>

#include "foundation/Object.h"

namespace vantrel::net {

// A queued server call as the error report sees it: its name and the
// handlers for a network error. The connector's queue node derives from it.
class ApiNode : public foundation::Object {
 public:
  using Handler = std::function<void(ApiNode&)>;

  explicit ApiNode(std::string name) : name(std::move(name)) {}
  virtual void clearNetworkErrorHandlers() {
    retry = nullptr;
    reject = nullptr;
  }

  std::string name;
  Handler retry;
  Handler reject;
};

}  // namespace vantrel::net
