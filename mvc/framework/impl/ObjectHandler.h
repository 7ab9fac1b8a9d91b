/*
 * Pairs a condition with an action, so that a holder of many pairs can offer an object to each.
 */
#pragma once
#include <functional>
#include <memory>

#include "foundation/Value.h"

namespace mvc::framework::api {
// Declaring the name is enough, since the matcher is held through a shared_ptr.
class IMatcher;
}

namespace mvc::framework::impl {

class ObjectHandler {
 public:
  using Function = std::function<void(const foundation::Value&)>;

  ObjectHandler(std::shared_ptr<api::IMatcher> matcher, Function handler);
  // Calls the handler when the matcher matches.
  void handle(const foundation::Value& object) const;

 private:
  std::shared_ptr<api::IMatcher> _matcher;
  Function _handler;
};

}  // namespace mvc::framework::impl
