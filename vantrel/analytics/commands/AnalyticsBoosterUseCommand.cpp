/*
 * Registers the command with a no-argument constructor so that the injector can create it; execute
 * is empty and leaves all state as it was.
 */
#include "vantrel/analytics/commands/AnalyticsBoosterUseCommand.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::analytics::commands {

AnalyticsBoosterUseCommand::AnalyticsBoosterUseCommand() = default;
AnalyticsBoosterUseCommand::~AnalyticsBoosterUseCommand() = default;

void AnalyticsBoosterUseCommand::execute() {}

INJECT_EXTERNAL_CLASS(AnalyticsBoosterUseCommand, "com.tramlo.vantrel.analytics.commands.AnalyticsBoosterUseCommand", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::analytics::commands
