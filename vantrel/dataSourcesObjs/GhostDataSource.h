#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {
class GhostTargetConfig;
}

namespace vantrel::dataSourcesObjs {

// Ghost settings of a level.
class GhostDataSource : public foundation::Object {
 public:
  using TargetList = std::vector<const game::GhostTargetConfig*>;

  // targets from deserializeTargets(strTargets).
  GhostDataSource(int period = 0, int onFieldCount = 0, int levelCount = 0,
                  std::optional<std::string_view> strTargets = std::string_view());
  ~GhostDataSource() override;

  // Comma-separated target ids to targets ascending by id. Null reads as the
  // text "null"; the empty text gives no targets. A piece that names no target
  // is left out, so the list never holds null.
  static TargetList deserializeTargets(std::optional<std::string_view> string);

  int period;
  int onFieldCount;
  int levelCount;
  TargetList targets;
};

}  // namespace vantrel::dataSourcesObjs
