#include "vantrel/dataSourcesObjs/GhostDataSource.h"

#include <cmath>
#include <limits>

#include "foundation/Value.h"
#include "foundation/misc/ArrayUtils.h"
#include "vantrel/game/GhostTargetConfig.h"
#include "vantrel/game/stonesComponents/RecordReader.h"
#include "vantrel/misc/sort/GhostDataTargetsSorter.h"

namespace vantrel::dataSourcesObjs {

namespace {

// A piece as a whole number; 0 when it is none.
int pieceId(std::string_view piece) {
  const double number = foundation::Value(std::string(piece)).toNumber(0);
  if (!std::isfinite(number) || std::fabs(number) >= static_cast<double>(std::numeric_limits<int>::max())) return 0;
  return static_cast<int>(number);
}

}  // namespace

GhostDataSource::GhostDataSource(int period, int onFieldCount, int levelCount,
                                 std::optional<std::string_view> strTargets)
    : period(period), onFieldCount(onFieldCount), levelCount(levelCount), targets(deserializeTargets(strTargets)) {}

GhostDataSource::~GhostDataSource() = default;

GhostDataSource::TargetList GhostDataSource::deserializeTargets(std::optional<std::string_view> string) {
  TargetList result;
  const std::string_view text = string.value_or("null");
  if (text.empty()) return result;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    const std::string_view piece = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
    // The ghost mechanic has no use for a target that does not exist; a
    // missing list reads as the text "null" and is no error.
    if (const game::GhostTargetConfig* target = game::GhostTargetConfig::getByID(pieceId(piece)))
      result.push_back(target);
    else if (!piece.empty() && text != "null")
      game::stonesComponents::RecordReader::invalid("ghost.targets", foundation::Value(std::string(piece)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (result.size() > 1) {
    misc::sort::GhostDataTargetsSorter sorter;
    misc::ArrayUtils::sortArray(result, sorter);
  }
  return result;
}

}  // namespace vantrel::dataSourcesObjs
