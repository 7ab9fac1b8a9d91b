/*
 * Registers the command with a no-argument constructor so that the injector can create it; execute
 * is empty and leaves all state as it was.
 */
#include "vantrel/analytics/commands/AnalyticsLevelFailCommand.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::analytics::commands {

AnalyticsLevelFailCommand::AnalyticsLevelFailCommand() = default;
AnalyticsLevelFailCommand::~AnalyticsLevelFailCommand() = default;

void AnalyticsLevelFailCommand::execute() {}

INJECT_EXTERNAL_CLASS(AnalyticsLevelFailCommand, "com.tramlo.vantrel.analytics.commands.AnalyticsLevelFailCommand", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::analytics::commands
