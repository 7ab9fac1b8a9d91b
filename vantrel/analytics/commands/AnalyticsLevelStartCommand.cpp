/*
 * Registers the command with a no-argument constructor so that the injector can create it; execute
 * is empty and leaves all state as it was.
 */
#include "vantrel/analytics/commands/AnalyticsLevelStartCommand.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::analytics::commands {

AnalyticsLevelStartCommand::AnalyticsLevelStartCommand() = default;
AnalyticsLevelStartCommand::~AnalyticsLevelStartCommand() = default;

void AnalyticsLevelStartCommand::execute() {}

INJECT_EXTERNAL_CLASS(AnalyticsLevelStartCommand, "com.tramlo.vantrel.analytics.commands.AnalyticsLevelStartCommand", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::analytics::commands
