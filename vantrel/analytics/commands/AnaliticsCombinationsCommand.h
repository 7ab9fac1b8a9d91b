#pragma once
#include "foundation/Object.h"
#include "mvc/extensions/commandCenter/api/ICommand.h"

namespace vantrel::analytics::commands {

// Run on "combinationsToAnalitics"; analytics fills it in.
class AnaliticsCombinationsCommand : public foundation::Object, public mvc::extensions::commandCenter::api::ICommand {
 public:
  AnaliticsCombinationsCommand();
  ~AnaliticsCombinationsCommand() override;

  void execute() override;
};

}  // namespace vantrel::analytics::commands
