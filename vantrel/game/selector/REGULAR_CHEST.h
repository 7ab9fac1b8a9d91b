#pragma once
#include <unordered_map>
#include <utility>

#include "foundation/memory/Recycler.h"
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game {
class StoneType;
}  // namespace vantrel::game

namespace vantrel::game::selector {

// Free plain regular stones a chest may take, of a kind not excluded; with allowMoving
// also moving ones and on chest-locked cells.
class REGULAR_CHEST : public IStoneSelector {
 public:
  // Filled at every chest opening: its nodes are recycled.
  using ReqStoneTypes =
      std::unordered_map<const StoneType*, bool, std::hash<const StoneType*>, std::equal_to<const StoneType*>,
                         foundation::memory::RecyclingAllocator<std::pair<const StoneType* const, bool>>>;
  REGULAR_CHEST(ReqStoneTypes reqStoneTypes, bool allowMoving = false)
      : _reqStoneTypes(std::move(reqStoneTypes)), _allowMoving(allowMoving) {}
  REGULAR_CHEST(const std::unordered_map<const StoneType*, bool>& reqStoneTypes, bool allowMoving = false)
      : _reqStoneTypes(reqStoneTypes.begin(), reqStoneTypes.end()), _allowMoving(allowMoving) {}
  // Reads the caller's kinds without a copy; they must outlive the selector.
  REGULAR_CHEST(const ReqStoneTypes* borrowed, bool allowMoving) : _borrowed(borrowed), _allowMoving(allowMoving) {}
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }

 private:
  const ReqStoneTypes& excluded() const { return _borrowed ? *_borrowed : _reqStoneTypes; }

  ReqStoneTypes _reqStoneTypes;
  const ReqStoneTypes* _borrowed = nullptr;
  bool _allowMoving;
};

}  // namespace vantrel::game::selector
