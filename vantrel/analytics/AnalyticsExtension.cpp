/*
 * Fetches the event-to-command map from the context's injector and maps the scenario-loaded event
 * to its command. From then on the command is reached through the map, not through this extension.
 */
#include "vantrel/analytics/AnalyticsExtension.h"

#include "inject/reflection/ClassBuilder.h"
#include "mvc/extensions/commandCenter/dsl/ICommandMapper.h"
#include "mvc/extensions/eventCommandMap/api/IEventCommandMap.h"
#include "mvc/framework/api/IContext.h"
#include "mvc/framework/impl/MvcInjector.h"
#include "vantrel/analytics/AnalyticsEvent.h"
#include "vantrel/analytics/commands/AnalyticsScenarioLoadedCommand.h"

namespace vantrel::analytics {

INJECT_EXTERNAL_CLASS(AnalyticsExtension, "com.tramlo.vantrel.analytics.AnalyticsExtension", nullptr, nullptr)
    .ctor<>();

void AnalyticsExtension::extend(mvc::framework::api::IContext& context) {
  auto map = context.injector()->getInstance<mvc::extensions::eventCommandMap::api::IEventCommandMap>();
  // Without a map the extension does nothing and reports nothing, which is why installation order
  // matters.
  if (map) analyticsCommands(*map);
}

// Virtual, so a subclass can change the set of mappings while extend() keeps the lookup.
void AnalyticsExtension::analyticsCommands(mvc::extensions::eventCommandMap::api::IEventCommandMap& map) {
  // The mapper owns the configurator: keep it alive while configuring.
  auto mapper = map.map(AnalyticsEvent::SCENARIO_LOADED);
  mapper->toCommand<commands::AnalyticsScenarioLoadedCommand>();
}

}  // namespace vantrel::analytics
