#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/Callback.h"
#include "foundation/Object.h"
#include "mvc/extensions/commandCenter/api/ICommandTrigger.h"

namespace foundation::events {
class Event;
class IEventDispatcher;
}  // namespace foundation::events
namespace inject::reflection {
class ClassInfo;
}
namespace mvc::framework::api {
class IInjector;
class ILogger;
}  // namespace mvc::framework::api
namespace mvc::extensions::commandCenter::api {
class ICommandMapping;
}
namespace mvc::extensions::commandCenter::impl {
class CommandExecutor;
class CommandMappingList;
}  // namespace mvc::extensions::commandCenter::impl

namespace mvc::extensions::eventCommandMap::impl {

// Listens for one event type (and class) on the shared dispatcher while it
// has mappings, and runs them for each event.
class EventCommandTrigger : public foundation::Object, public commandCenter::api::ICommandTrigger {
 public:
  using Processor = foundation::Callback<void(commandCenter::api::ICommandMapping&)>;
  using ProcessorList = std::shared_ptr<std::vector<Processor>>;

  EventCommandTrigger(framework::api::IInjector& injector,
                      std::shared_ptr<foundation::events::IEventDispatcher> dispatcher, std::string type,
                      const inject::reflection::ClassInfo* eventClass = nullptr, ProcessorList processors = nullptr,
                      std::shared_ptr<framework::api::ILogger> logger = nullptr);
  // Stops listening: a dispatcher must never call a freed trigger.
  ~EventCommandTrigger() override;

  const std::shared_ptr<commandCenter::impl::CommandMappingList>& mappings() const { return _mappings; }

  void activate() override;
  void deactivate() override;
  std::string toString() const override;

 private:
  void eventHandler(foundation::events::Event& event);

  std::shared_ptr<foundation::events::IEventDispatcher> _dispatcher;
  std::string _type;
  const inject::reflection::ClassInfo* _eventClass;
  std::shared_ptr<commandCenter::impl::CommandMappingList> _mappings;
  std::unique_ptr<commandCenter::impl::CommandExecutor> _executor;
  bool _listening = false;
};

}  // namespace mvc::extensions::eventCommandMap::impl
