#pragma once
#include "vantrel/analytics/AnalyticsExtension.h"

namespace vantrel::analytics {

// Stands in for the match-3 analytics extension: maps the base's events only,
// until the map frame-rate and purchase reports exist.
class M3AnalyticsExtension : public AnalyticsExtension {};

}  // namespace vantrel::analytics
