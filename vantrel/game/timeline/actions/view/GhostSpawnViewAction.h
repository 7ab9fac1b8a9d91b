#pragma once
#include <memory>
#include <vector>

#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions::view {

// Each new ghost is drawn as free to match (the spawn step keeps it locked
// for a moment, its picture should not show the lock) and comes out of its portal.
class GhostSpawnViewAction : public BaseActionView {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;
  // The ghosts are copied into a spare list.
  explicit GhostSpawnViewAction(const StoneList& newGhosts);
  // At a board's set-up: spare ghost lists with room for a relocation's
  // ghosts, so the first spawns take them instead of growing new ones.
  static void keepRoom();
  ~GhostSpawnViewAction() override;

  void execute() override;
  const StoneList& stones() const { return _newGhosts; }

 private:
  using SpareStones = foundation::memory::SpareVectors<StoneList::value_type, GhostSpawnViewAction>;
  StoneList _newGhosts;
};

}  // namespace vantrel::game::timeline::actions::view
