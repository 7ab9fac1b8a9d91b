#pragma once
#include "foundation/Object.h"
#include "mvc/extensions/commandCenter/api/ICommand.h"

namespace vantrel::analytics::commands {

// Stands in for the analytics report run on "startLevel": it reports nothing
// yet.
class AnalyticsLevelStartCommand : public foundation::Object, public mvc::extensions::commandCenter::api::ICommand {
 public:
  AnalyticsLevelStartCommand();
  ~AnalyticsLevelStartCommand() override;

  void execute() override;
};

}  // namespace vantrel::analytics::commands
