#pragma once
#include "foundation/Object.h"
#include "mvc/extensions/commandCenter/api/ICommand.h"

namespace vantrel::analytics::commands {

// Stands in for the analytics report run on "levelComplete": it reports nothing
// yet.
class AnalyticsLevelCompleteCommand : public foundation::Object, public mvc::extensions::commandCenter::api::ICommand {
 public:
  AnalyticsLevelCompleteCommand();
  ~AnalyticsLevelCompleteCommand() override;

  void execute() override;
};

}  // namespace vantrel::analytics::commands
