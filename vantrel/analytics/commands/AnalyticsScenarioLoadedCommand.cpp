/*
 * Reads the stage from the application's repository and sends its width and height as one design
 * event, with the numbers in the event name.
 */
#include "vantrel/analytics/commands/AnalyticsScenarioLoadedCommand.h"

#include "display/display/Stage.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/analytics/Analytics.h"
#include "vantrel/app/Repository.h"

namespace vantrel::analytics::commands {

AnalyticsScenarioLoadedCommand::AnalyticsScenarioLoadedCommand() = default;
AnalyticsScenarioLoadedCommand::~AnalyticsScenarioLoadedCommand() = default;

void AnalyticsScenarioLoadedCommand::execute() {
  app::Repository* repository = app::Repository::getInstance();
  // The stage is there only if AppBase handed one to the repository; without a repository or a
  // stage no event is sent.
  lumen::display::Stage* stage = repository ? repository->stage() : nullptr;
  if (!stage) return;
  Analytics::trackDesign(
      "Screen:Size:" + std::to_string(stage->stageWidth) + "x" + std::to_string(stage->stageHeight), 1, "");
}

INJECT_EXTERNAL_CLASS(AnalyticsScenarioLoadedCommand,
                      "com.tramlo.vantrel.analytics.commands.AnalyticsScenarioLoadedCommand", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::analytics::commands
