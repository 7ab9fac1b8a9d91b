#pragma once
#include "foundation/Object.h"
#include "mvc/extensions/commandCenter/api/ICommand.h"

namespace vantrel::analytics::commands {

// Stands in for the analytics report run on "failLevel": it reports nothing
// yet.
class AnalyticsLevelFailCommand : public foundation::Object, public mvc::extensions::commandCenter::api::ICommand {
 public:
  AnalyticsLevelFailCommand();
  ~AnalyticsLevelFailCommand() override;

  void execute() override;
};

}  // namespace vantrel::analytics::commands
