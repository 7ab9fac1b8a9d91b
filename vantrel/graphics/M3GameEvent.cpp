#include "vantrel/graphics/M3GameEvent.h"

#include <memory>

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics {

M3GameEvent::M3GameEvent(std::string type, foundation::Value data)
    : Event(std::move(type)), _data(std::move(data)) {}

M3GameEvent::~M3GameEvent() = default;

std::shared_ptr<foundation::events::Event> M3GameEvent::clone() const {
  return std::make_shared<M3GameEvent>(_type, _data);
}

// Injectable into the commands it triggers.
INJECT_EXTERNAL_CLASS(M3GameEvent, "com.tramlo.vantrel.graphics.M3GameEvent", "foundation.events.Event", nullptr);

}  // namespace vantrel::graphics
