/*
 * Registers the extension by name, with its base class and a no-argument constructor, for the
 * injector.
 */
#include "vantrel/analytics/M3AnalyticsExtension.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::analytics {

INJECT_EXTERNAL_CLASS(M3AnalyticsExtension, "com.tramlo.vantrel.analytics.M3AnalyticsExtension",
                      "com.tramlo.vantrel.analytics.AnalyticsExtension", nullptr)
    .ctor<>();

}  // namespace vantrel::analytics
