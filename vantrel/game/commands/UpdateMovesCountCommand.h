#pragma once
#include "foundation/Object.h"
#include "mvc/extensions/commandCenter/api/ICommand.h"

namespace vantrel::game::commands {

// Run on "updateMovesCount": refreshes the moves shown.
class UpdateMovesCountCommand : public foundation::Object, public mvc::extensions::commandCenter::api::ICommand {
 public:
  UpdateMovesCountCommand();
  ~UpdateMovesCountCommand() override;

  void execute() override;
};

}  // namespace vantrel::game::commands
