#pragma once
#include "foundation/Object.h"
#include "mvc/extensions/commandCenter/api/ICommand.h"

namespace vantrel::analytics::commands {

// Stands in for the analytics report run on "closeLevel": it reports nothing
// yet.
class AnalyticsLevelCloseCommand : public foundation::Object, public mvc::extensions::commandCenter::api::ICommand {
 public:
  AnalyticsLevelCloseCommand();
  ~AnalyticsLevelCloseCommand() override;

  void execute() override;
};

}  // namespace vantrel::analytics::commands
