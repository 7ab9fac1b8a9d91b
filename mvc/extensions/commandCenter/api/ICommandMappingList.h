#pragma once
#include <functional>
#include <vector>

#include "mvc/extensions/commandCenter/api/ICommandMapping.h"

namespace mvc::extensions::commandCenter::api {

class ICommandMappingList {
 public:
  // Negative, zero or positive, as a sort comparison.
  using CompareFunction = std::function<int(const ICommandMapping&, const ICommandMapping&)>;

  virtual ~ICommandMappingList() = default;
  virtual ICommandMappingList& withSortFunction(CompareFunction sorter) = 0;
  // A copy of the mappings in stored order.
  virtual std::vector<CommandMappingPtr> getList() = 0;
  virtual void addMapping(const CommandMappingPtr& mapping) = 0;
  virtual void removeMapping(const CommandMappingPtr& mapping) = 0;
  virtual void removeMappingFor(const inject::reflection::ClassInfo* commandClass) = 0;
  virtual void removeAllMappings() = 0;
};

}  // namespace mvc::extensions::commandCenter::api
