#pragma once
#include "foundation/Object.h"
#include "mvc/extensions/commandCenter/api/ICommand.h"

namespace vantrel::analytics::commands {

// Run on "startLevel"; analytics fills it in.
class AnalyticsLevelStartCommand : public foundation::Object, public mvc::extensions::commandCenter::api::ICommand {
 public:
  AnalyticsLevelStartCommand();
  ~AnalyticsLevelStartCommand() override;

  void execute() override;
};

}  // namespace vantrel::analytics::commands
