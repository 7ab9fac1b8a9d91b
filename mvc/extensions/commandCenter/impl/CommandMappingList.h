#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Callback.h"
#include "foundation/Object.h"
#include "mvc/extensions/commandCenter/api/ICommandMappingList.h"

namespace mvc::framework::api {
class ILogger;
}

namespace mvc::extensions::commandCenter::api {
class ICommandTrigger;
}

namespace mvc::extensions::commandCenter::impl {

// The mappings of one trigger, one per command class, in the order stored.
// The trigger is activated by the first mapping and deactivated when the
// last one leaves.
class CommandMappingList : public foundation::Object, public api::ICommandMappingList {
 public:
  using Processor = foundation::Callback<void(api::ICommandMapping&)>;
  // Shared with the creator, so that processors added later still apply.
  using ProcessorList = std::shared_ptr<std::vector<Processor>>;

  // The trigger is not owned: it owns the list.
  CommandMappingList(api::ICommandTrigger* trigger, ProcessorList processors,
                     std::shared_ptr<framework::api::ILogger> logger = nullptr);
  ~CommandMappingList() override;

  CommandMappingList& withSortFunction(CompareFunction sorter) override;
  std::vector<api::CommandMappingPtr> getList() override;
  void addMapping(const api::CommandMappingPtr& mapping) override;
  void removeMapping(const api::CommandMappingPtr& mapping) override;
  void removeMappingFor(const inject::reflection::ClassInfo* commandClass) override;
  void removeAllMappings() override;

  std::size_t size() const { return _mappings.size(); }

 private:
  static std::string keyOf(const inject::reflection::ClassInfo* commandClass);
  void applyProcessors(api::ICommandMapping& mapping);
  void overwriteMapping(const api::CommandMappingPtr& oldMapping, const api::CommandMappingPtr& newMapping);
  void storeMapping(const api::CommandMappingPtr& mapping);
  void deleteMapping(const api::CommandMappingPtr& mapping);

  std::map<std::string, api::CommandMappingPtr> _mappingsByCommand;
  std::vector<api::CommandMappingPtr> _mappings;
  api::ICommandTrigger* _trigger;
  ProcessorList _processors;
  std::shared_ptr<framework::api::ILogger> _logger;
  CompareFunction _compareFunction;
  bool _sorted = false;
};

}  // namespace mvc::extensions::commandCenter::impl
