#pragma once
#include "foundation/Object.h"
#include "mvc/extensions/commandCenter/api/ICommand.h"

namespace vantrel::game::commands {

// Run on "changeState": the lost level. The level's commands fill it in.
class GameLoseCommand : public foundation::Object, public mvc::extensions::commandCenter::api::ICommand {
 public:
  GameLoseCommand();
  ~GameLoseCommand() override;

  void execute() override;
};

}  // namespace vantrel::game::commands
