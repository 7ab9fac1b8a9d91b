#pragma once
#include "foundation/Object.h"

namespace vantrel::analytics {

// Per-level play statistics for analytics.
class AmplitudeLevelStatistic : public foundation::Object {
 public:
  AmplitudeLevelStatistic();
  ~AmplitudeLevelStatistic() override;
};

}  // namespace vantrel::analytics
