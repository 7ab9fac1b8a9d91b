#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::domain {
class EaseData;
}

namespace vantrel::dataSourcesObjs {

class BalanceDropStonesDataSource;
class BalanceRunesDataSource;
class BalanceStonesDataSource;
class BalanceStonesOnCameraDataSource;

// What a level's generators produce: the weighted stone kinds of the board
// and of each camera, the runes, the drop sequences, the ease entries and the
// balances of special drop arrows.
class BalanceDataSource : public foundation::Object {
 public:
  // Sorted by key, so that walks never depend on hash order.
  using SpecialArrows = std::map<std::string, std::shared_ptr<BalanceDataSource>, std::less<>>;
  using StonesOnCameras = std::vector<std::shared_ptr<BalanceStonesOnCameraDataSource>>;
  using EaseList = std::vector<std::shared_ptr<domain::EaseData>>;

  BalanceDataSource();
  ~BalanceDataSource() override;

  virtual void deleteAllSpecialArrows();
  // Nothing happens for a key that is not there.
  virtual void deleteSpecialArrowByKey(std::string_view arrowKey);

  bool allowSimplification = false;
  // Keyed prefix "_" column "_" row: the balance of the drop cell there.
  SpecialArrows specialArrows;
  std::shared_ptr<BalanceStonesDataSource> stones;
  // Null when the level gives none.
  std::shared_ptr<StonesOnCameras> stonesOnCameras;
  std::shared_ptr<BalanceDropStonesDataSource> dropStones;
  EaseList eases;
  std::shared_ptr<BalanceRunesDataSource> runes;
  bool easeUnique = false;
};

using BalanceDataSourcePtr = std::shared_ptr<BalanceDataSource>;

}  // namespace vantrel::dataSourcesObjs
