/*
 * Builds a balance whose stones, drop stones and runes are empty objects rather than null, and
 * removes special arrow balances from its map.
 */
#include "vantrel/dataSourcesObjs/BalanceDataSource.h"

#include "vantrel/dataSourcesObjs/BalanceDropStonesDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceRunesDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesOnCameraDataSource.h"
#include "vantrel/domain/EaseData.h"

namespace vantrel::dataSourcesObjs {

// stonesOnCameras is left null on purpose, since null is how a level without camera groups is told
// apart.
BalanceDataSource::BalanceDataSource()
    : stones(std::make_shared<BalanceStonesDataSource>()),
      dropStones(std::make_shared<BalanceDropStonesDataSource>()),
      runes(std::make_shared<BalanceRunesDataSource>()) {}

BalanceDataSource::~BalanceDataSource() = default;

void BalanceDataSource::deleteAllSpecialArrows() { specialArrows = SpecialArrows(); }

void BalanceDataSource::deleteSpecialArrowByKey(std::string_view arrowKey) {
  // The map's transparent comparator lets the string_view be looked up without building a
  // std::string; erasing by the found iterator avoids a second search.
  const auto found = specialArrows.find(arrowKey);
  if (found != specialArrows.end()) specialArrows.erase(found);
}

}  // namespace vantrel::dataSourcesObjs
