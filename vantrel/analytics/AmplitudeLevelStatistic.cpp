#include "vantrel/analytics/AmplitudeLevelStatistic.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::analytics {

AmplitudeLevelStatistic::AmplitudeLevelStatistic() = default;
AmplitudeLevelStatistic::~AmplitudeLevelStatistic() = default;

INJECT_EXTERNAL_CLASS(AmplitudeLevelStatistic, "com.tramlo.vantrel.analytics.AmplitudeLevelStatistic", nullptr, nullptr).ctor<>();

}  // namespace vantrel::analytics
