#pragma once
#include "foundation/Object.h"
#include "mvc/extensions/commandCenter/api/ICommand.h"

namespace vantrel::analytics::commands {

// Stands in for the analytics report run on "combinationsToAnalitics": it reports nothing
// yet.
class AnaliticsCombinationsCommand : public foundation::Object, public mvc::extensions::commandCenter::api::ICommand {
 public:
  AnaliticsCombinationsCommand();
  ~AnaliticsCombinationsCommand() override;

  void execute() override;
};

}  // namespace vantrel::analytics::commands
