#pragma once
#include <memory>
#include <vector>

#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions::view {

// The ghosts the controller took off the board go back into their portals;
// each view goes once its animation has played, unless its stone has become
// a ghost again meanwhile.
class GhostHideOldAction : public BaseActionView {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;
  // The ghosts are copied into a spare list.
  explicit GhostHideOldAction(const StoneList& oldGhosts);
  ~GhostHideOldAction() override;
  // At a board's set-up: spare lists with room for the board's busiest
  // cascade, so its first moves take them instead of growing new ones.
  static void keepRoom();

  void execute() override;
  const StoneList& stones() const { return _oldGhosts; }

 private:
  void gfxAnimateHide(const std::shared_ptr<GameStone>& stone);
  void removeWrapper(std::shared_ptr<GameStone> stone);

  using Spares = foundation::memory::SpareVectors<std::shared_ptr<GameStone>, GhostHideOldAction>;
  StoneList _oldGhosts;
  // The level may end first: its stone layer is only reached while it lives.
  std::weak_ptr<foundation::Object> _layer;
  bool _layerShared = false;
};

}  // namespace vantrel::game::timeline::actions::view
