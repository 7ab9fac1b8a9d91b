#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "mvc/extensions/eventCommandMap/api/IEventCommandMap.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace mvc::framework::api {
class IContext;
class ILogger;
}  // namespace mvc::framework::api
namespace mvc::framework::impl {
class MvcInjector;
}
namespace mvc::extensions::commandCenter::impl {
class CommandTriggerMap;
}

namespace mvc::extensions::eventCommandMap::impl {

// The event command map of one context: a trigger per event type and class,
// each listening on the dispatcher given at construction.
class EventCommandMap : public foundation::Object, public api::IEventCommandMap {
 public:
  EventCommandMap(const std::shared_ptr<framework::api::IContext>& context,
                  std::shared_ptr<foundation::events::IEventDispatcher> dispatcher);
  ~EventCommandMap() override;

  std::shared_ptr<commandCenter::dsl::ICommandMapper> map(
      const std::string& type, const inject::reflection::ClassInfo* eventClass = nullptr) override;
  std::shared_ptr<commandCenter::dsl::ICommandUnmapper> unmap(
      const std::string& type, const inject::reflection::ClassInfo* eventClass = nullptr) override;
  EventCommandMap& addMappingProcessor(const MappingProcessor& handler) override;

 private:
  std::shared_ptr<commandCenter::dsl::ICommandMapper> mapperFor(const std::string& type,
                                                                const inject::reflection::ClassInfo* eventClass);

  std::shared_ptr<std::vector<MappingProcessor>> _mappingProcessors;
  // The context's injector, not owned: the context owns it and, through
  // the injector, this map.
  framework::impl::MvcInjector* _injector;
  std::weak_ptr<foundation::Object> _injectorAlive;
  std::shared_ptr<foundation::events::IEventDispatcher> _dispatcher;
  std::unique_ptr<commandCenter::impl::CommandTriggerMap> _triggerMap;
  std::shared_ptr<framework::api::ILogger> _logger;
};

}  // namespace mvc::extensions::eventCommandMap::impl
