#pragma once
#include "foundation/Object.h"
#include "mvc/extensions/commandCenter/api/ICommand.h"

namespace vantrel::game::commands {

// Run on "continueGame": play goes on after bought moves.
class ContinueGameCommand : public foundation::Object, public mvc::extensions::commandCenter::api::ICommand {
 public:
  ContinueGameCommand();
  ~ContinueGameCommand() override;

  void execute() override;
};

}  // namespace vantrel::game::commands
