/*
 * Sorts the stone kinds in place with the stone comparator, not the rune one; changing children
 * afterwards calls for another sort.
 */
#include "vantrel/dataSourcesObjs/BalanceStonesDataSource.h"

#include "foundation/misc/ArrayUtils.h"
#include "vantrel/dataSourcesObjs/ParsedStoneDataSource.h"

namespace vantrel::dataSourcesObjs {

BalanceStonesDataSource::BalanceStonesDataSource() = default;

BalanceStonesDataSource::~BalanceStonesDataSource() = default;

void BalanceStonesDataSource::sortChildren() {
  misc::ArrayUtils::sortFunc(children, &ParsedStoneDataSource::compareStones);
}

}  // namespace vantrel::dataSourcesObjs
