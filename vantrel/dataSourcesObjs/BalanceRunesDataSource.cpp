/*
 * Sorts the rune kinds in place on request; nothing here keeps them sorted, so children added
 * later need another sortChildren call.
 */
#include "vantrel/dataSourcesObjs/BalanceRunesDataSource.h"

#include "foundation/misc/ArrayUtils.h"
#include "vantrel/dataSourcesObjs/ParsedStoneDataSource.h"

namespace vantrel::dataSourcesObjs {

BalanceRunesDataSource::BalanceRunesDataSource() = default;

BalanceRunesDataSource::~BalanceRunesDataSource() = default;

void BalanceRunesDataSource::sortChildren() {
  misc::ArrayUtils::sortFunc(children, &ParsedStoneDataSource::compareRunes);
}

}  // namespace vantrel::dataSourcesObjs
