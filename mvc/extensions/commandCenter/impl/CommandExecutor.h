#pragma once
#include <functional>
#include <memory>

#include "foundation/Object.h"
#include "mvc/extensions/commandCenter/api/ICommandExecutor.h"

namespace mvc::framework::api {
class IInjector;
}
namespace mvc::framework::impl {
class MvcInjector;
}

namespace mvc::extensions::commandCenter::impl {

// Runs mappings: makes the payload injectable, checks the guards, drops a
// fire-once mapping, creates the command through a child injector, applies
// the hooks and calls the execute method.
class CommandExecutor : public foundation::Object, public api::ICommandExecutor {
 public:
  using RemoveMapping = std::function<void(const api::CommandMappingPtr&)>;
  using HandleResult =
      std::function<void(const foundation::Value& result, const foundation::ObjectPtr& command,
                         const api::CommandMappingPtr& mapping)>;

  // Commands are created in a child of the given injector.
  CommandExecutor(framework::api::IInjector& injector, RemoveMapping removeMapping = nullptr,
                  HandleResult handleResult = nullptr);
  ~CommandExecutor() override;

  void executeCommand(const api::CommandMappingPtr& mapping, const api::CommandPayload* payload = nullptr) override;
  void executeCommands(const std::vector<api::CommandMappingPtr>& mappings,
                       const api::CommandPayload* payload = nullptr) override;

  const std::shared_ptr<framework::impl::MvcInjector>& injector() const { return _injector; }

 private:
  void mapPayload(const api::CommandPayload& payload);
  void unmapPayload(const api::CommandPayload& payload);

  std::shared_ptr<framework::impl::MvcInjector> _injector;
  // The injector we were given (our injector's parent), when it has an
  // owner: once it is gone its context is gone, and nothing may run.
  std::weak_ptr<foundation::Object> _parent;
  bool _parentOwned = false;
  RemoveMapping _removeMapping;
  HandleResult _handleResult;  // kept, never called
};

}  // namespace mvc::extensions::commandCenter::impl
