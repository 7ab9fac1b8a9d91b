/*
 * Interface for commands that CommandExecutor can run by a direct virtual call.
 */
#pragma once

namespace mvc::extensions::commandCenter::api {

class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual void execute() = 0;
};

}  // namespace mvc::extensions::commandCenter::api
