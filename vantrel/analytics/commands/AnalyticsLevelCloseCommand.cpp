/*
 * Registers the command with a no-argument constructor so that the injector can create it; execute
 * is empty and leaves all state as it was.
 */
#include "vantrel/analytics/commands/AnalyticsLevelCloseCommand.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::analytics::commands {

AnalyticsLevelCloseCommand::AnalyticsLevelCloseCommand() = default;
AnalyticsLevelCloseCommand::~AnalyticsLevelCloseCommand() = default;

void AnalyticsLevelCloseCommand::execute() {}

INJECT_EXTERNAL_CLASS(AnalyticsLevelCloseCommand, "com.tramlo.vantrel.analytics.commands.AnalyticsLevelCloseCommand", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::analytics::commands
