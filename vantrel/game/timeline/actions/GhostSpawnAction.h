#pragma once
#include <memory>
#include <vector>

#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions {

// Shows ghosts that have just been placed: locked against matches while
// filed, shown when run, unlocked 0.4 s later.
class GhostSpawnAction : public BaseAction {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;
  static constexpr float UNLOCK_DELAY = 0.4f;

  // The ghosts are copied into a spare list.
  explicit GhostSpawnAction(const StoneList& newGhosts);
  ~GhostSpawnAction() override;
  void added() override;
  // A board's set-up: spare lists for the spawns waiting at once.
  static void keepRoom();
  void execute() override;

  const StoneList& newGhosts() const { return _newGhosts; }

 private:
  using SpareStones = foundation::memory::SpareVectors<StoneList::value_type, GhostSpawnAction>;
  // The ghosts one spawn places.
  static constexpr std::size_t GHOSTS_ROOM = 16;
  StoneList _newGhosts;
};

}  // namespace vantrel::game::timeline::actions
