#pragma once
#include "foundation/Object.h"
#include "mvc/extensions/commandCenter/api/ICommand.h"

namespace vantrel::analytics::commands {

// Run on "failLevel"; analytics fills it in.
class AnalyticsLevelFailCommand : public foundation::Object, public mvc::extensions::commandCenter::api::ICommand {
 public:
  AnalyticsLevelFailCommand();
  ~AnalyticsLevelFailCommand() override;

  void execute() override;
};

}  // namespace vantrel::analytics::commands
