#pragma once
#include <memory>
#include <string>

#include "foundation/Callback.h"

namespace inject::reflection {
class ClassInfo;
}
namespace mvc::extensions::commandCenter::api {
class ICommandMapping;
}
namespace mvc::extensions::commandCenter::dsl {
class ICommandMapper;
class ICommandUnmapper;
}  // namespace mvc::extensions::commandCenter::dsl

namespace mvc::extensions::eventCommandMap::api {

// Maps event types, optionally with an event class, to command classes run
// once per dispatched event.
class IEventCommandMap {
 public:
  using MappingProcessor = foundation::Callback<void(commandCenter::api::ICommandMapping&)>;

  virtual ~IEventCommandMap() = default;
  // No event class: events of every class on that type.
  virtual std::shared_ptr<commandCenter::dsl::ICommandMapper> map(
      const std::string& type, const inject::reflection::ClassInfo* eventClass = nullptr) = 0;
  virtual std::shared_ptr<commandCenter::dsl::ICommandUnmapper> unmap(
      const std::string& type, const inject::reflection::ClassInfo* eventClass = nullptr) = 0;
  virtual IEventCommandMap& addMappingProcessor(const MappingProcessor& handler) = 0;
};

}  // namespace mvc::extensions::eventCommandMap::api
