#pragma once
#include <unordered_map>
#include <utility>

#include "foundation/memory/Recycler.h"
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game {
class StoneType;
}  // namespace vantrel::game

namespace vantrel::game::selector {

// Free regular bonus stones a chest may take, outside chest-locked cells, of a kind not
// excluded.
class REGULAR_BONUS_CHEST : public IStoneSelector {
 public:
  // Filled at every chest opening: its nodes are recycled.
  using ReqStoneTypes =
      std::unordered_map<const StoneType*, bool, std::hash<const StoneType*>, std::equal_to<const StoneType*>,
                         foundation::memory::RecyclingAllocator<std::pair<const StoneType* const, bool>>>;
  explicit REGULAR_BONUS_CHEST(ReqStoneTypes reqStoneTypes) : _reqStoneTypes(std::move(reqStoneTypes)) {}
  explicit REGULAR_BONUS_CHEST(const std::unordered_map<const StoneType*, bool>& reqStoneTypes)
      : _reqStoneTypes(reqStoneTypes.begin(), reqStoneTypes.end()) {}
  // Reads the caller's kinds without a copy; they must outlive the selector.
  explicit REGULAR_BONUS_CHEST(const ReqStoneTypes* borrowed) : _borrowed(borrowed) {}
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }

 private:
  const ReqStoneTypes& excluded() const { return _borrowed ? *_borrowed : _reqStoneTypes; }

  ReqStoneTypes _reqStoneTypes;
  const ReqStoneTypes* _borrowed = nullptr;
};

}  // namespace vantrel::game::selector
