#pragma once
#include "foundation/Object.h"
#include "mvc/extensions/commandCenter/api/ICommand.h"

namespace vantrel::analytics::commands {

// Stands in for the analytics report run on "boosterUse": it reports nothing
// yet.
class AnalyticsBoosterUseCommand : public foundation::Object, public mvc::extensions::commandCenter::api::ICommand {
 public:
  AnalyticsBoosterUseCommand();
  ~AnalyticsBoosterUseCommand() override;

  void execute() override;
};

}  // namespace vantrel::analytics::commands
