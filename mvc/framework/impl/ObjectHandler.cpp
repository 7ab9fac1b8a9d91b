/*
 * Runs a stored function on the objects that a stored matcher accepts.
 */
#include "mvc/framework/impl/ObjectHandler.h"

#include "mvc/framework/api/IMatcher.h"

namespace mvc::framework::impl {

ObjectHandler::ObjectHandler(std::shared_ptr<api::IMatcher> matcher, Function handler)
    : _matcher(std::move(matcher)), _handler(std::move(handler)) {}

void ObjectHandler::handle(const foundation::Value& object) const {
  // Without a matcher nothing matches; calling an empty std::function would throw.
  if (_matcher && _matcher->matches(object) && _handler) _handler(object);
}

}  // namespace mvc::framework::impl
