/*
 * Lets the injector build the command through its registered no-argument constructor; execute has
 * an empty body, so running it sends nothing and changes no state.
 */
#include "vantrel/analytics/commands/AnaliticsCombinationsCommand.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::analytics::commands {

AnaliticsCombinationsCommand::AnaliticsCombinationsCommand() = default;
AnaliticsCombinationsCommand::~AnaliticsCombinationsCommand() = default;

void AnaliticsCombinationsCommand::execute() {}

INJECT_EXTERNAL_CLASS(AnaliticsCombinationsCommand, "com.tramlo.vantrel.analytics.commands.AnaliticsCombinationsCommand", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::analytics::commands
