#pragma once
#include <memory>
#include <vector>

#include "mvc/framework/impl/ObjectHandler.h"

namespace mvc::framework::impl {

// Matcher and handler pairs; an object goes to every pair that matches it.
class ObjectProcessor {
 public:
  void addObjectHandler(std::shared_ptr<api::IMatcher> matcher, ObjectHandler::Function handler);
  void processObject(const foundation::Value& object);
  void removeAllHandlers();

 private:
  std::vector<std::shared_ptr<ObjectHandler>> _handlers;
};

}  // namespace mvc::framework::impl
