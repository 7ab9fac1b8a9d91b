#pragma once
#include <vector>

#include "vantrel/game/stones/StoneInfo.h"

namespace vantrel::game::stonesComponents {
class ChestData;
class ChestDataItem;
}

namespace vantrel::game::stones {

// A chest: stays in place and is destroyed only once its chest data says so.
class ChestStoneInfo : public StoneInfo {
 public:
  static StoneInfoPtr construct();
  bool isMovable() const override;
  bool isDestroyed() const override;
  void cloneTo(StoneInfo* target, ICellLookup* field) override;
  // Copies the items into `copy`, reusing its items when the counts match.
  virtual void cloneItems(const std::vector<std::shared_ptr<stonesComponents::ChestDataItem>>& items,
                          std::vector<std::shared_ptr<stonesComponents::ChestDataItem>>& copy) const;
  // The prepared drop as the copy's items with stones of its own; kept when
  // it already matches.
  virtual void cloneDrop(const stonesComponents::ChestData& source, stonesComponents::ChestData& copy) const;
};

}  // namespace vantrel::game::stones
