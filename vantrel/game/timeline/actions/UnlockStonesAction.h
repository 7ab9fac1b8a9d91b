#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions {

// Clears lockFall and lockCombination on every stone of the list.
class UnlockStonesAction : public BaseAction {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;

  explicit UnlockStonesAction(StoneList stones);
  // A list for a new action, from the spares its actions give back.
  static StoneList spareList();
  // A board's set-up: spare lists for the unlocks a big cascade files at
  // once (each opening chest's stone one), so that none grows in a move.
  static void keepRoom();
  ~UnlockStonesAction() override;

  void execute() override;

 private:
  using SpareStones = foundation::memory::SpareVectors<StoneList::value_type, UnlockStonesAction>;
  // A chest's stone, a swap's two or a few ghosts per list.
  static constexpr std::size_t LIST_ROOM = 16;
  StoneList _stones;
};

}  // namespace vantrel::game::timeline::actions
