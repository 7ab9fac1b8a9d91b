#include "mvc/framework/impl/ObjectProcessor.h"

namespace mvc::framework::impl {

void ObjectProcessor::addObjectHandler(std::shared_ptr<api::IMatcher> matcher, ObjectHandler::Function handler) {
  _handlers.push_back(std::make_shared<ObjectHandler>(std::move(matcher), std::move(handler)));
}

void ObjectProcessor::processObject(const foundation::Value& object) {
  // A handler may add handlers; those see the next object.
  auto handlers = _handlers;
  for (const auto& h : handlers) h->handle(object);
}

void ObjectProcessor::removeAllHandlers() { _handlers.clear(); }

}  // namespace mvc::framework::impl
