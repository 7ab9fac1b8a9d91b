#pragma once
#include "foundation/Object.h"
#include "mvc/extensions/commandCenter/api/ICommand.h"

namespace vantrel::analytics::commands {

// The session start report on "scenarioLoaded": the screen size as a design
// event (the user report waits for the trackers).
class AnalyticsScenarioLoadedCommand : public foundation::Object,
                                       public mvc::extensions::commandCenter::api::ICommand {
 public:
  AnalyticsScenarioLoadedCommand();
  ~AnalyticsScenarioLoadedCommand() override;

  void execute() override;
};

}  // namespace vantrel::analytics::commands
