/*
 * Interface for running command mappings, one at a time or as a list, with an optional payload of
 * injectable values.
 */
#pragma once
#include <vector>

#include "mvc/extensions/commandCenter/api/ICommandMapping.h"

namespace mvc::extensions::commandCenter::api {

class CommandPayload;

class ICommandExecutor {
 public:
  virtual ~ICommandExecutor() = default;
  // A null payload, the default, means that there is nothing extra to inject.
  virtual void executeCommand(const CommandMappingPtr& mapping, const CommandPayload* payload = nullptr) = 0;
  virtual void executeCommands(const std::vector<CommandMappingPtr>& mappings,
                               const CommandPayload* payload = nullptr) = 0;
};

}  // namespace mvc::extensions::commandCenter::api
