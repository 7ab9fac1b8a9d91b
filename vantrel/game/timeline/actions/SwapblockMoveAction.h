#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game::core::controllers::swapblock {
class Swapblock;
}

namespace vantrel::game::timeline::actions {

// The swap blocks moved at a cycle end: input, locked under "SWAPLOCK" when
// they started, comes back when their view ends. The fall is not held.
class SwapblockMoveAction : public BaseAction {
 public:
  using List = std::vector<std::shared_ptr<core::controllers::swapblock::Swapblock>>;
  static constexpr const char* SWAPLOCK = "SWAPLOCK";

  // The blocks are copied into a spare list.
  explicit SwapblockMoveAction(const List& swapblocks);
  ~SwapblockMoveAction() override;
  // A swap-block board's set-up: the moved list's spares with room for its
  // `blocks`, and the action's block.
  static void keepRoom(std::size_t blocks);

  void execute() override;

 private:
  List _swapblocks;
};

}  // namespace vantrel::game::timeline::actions
