/*
 * Gives the injector a named class with a no-argument constructor to create the command from;
 * execute is empty, so running it has no effect at all.
 */
#include "vantrel/analytics/commands/AnalyticsLevelCompleteCommand.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::analytics::commands {

AnalyticsLevelCompleteCommand::AnalyticsLevelCompleteCommand() = default;
AnalyticsLevelCompleteCommand::~AnalyticsLevelCompleteCommand() = default;

void AnalyticsLevelCompleteCommand::execute() {}

INJECT_EXTERNAL_CLASS(AnalyticsLevelCompleteCommand, "com.tramlo.vantrel.analytics.commands.AnalyticsLevelCompleteCommand", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::analytics::commands
