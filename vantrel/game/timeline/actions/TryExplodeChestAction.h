#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions {

// Opens a chest as soon as it can: not during the opponent's move and only
// with enough targets on the board; until then it tries again every 0.25 s.
// Once the level is out of moves and no cycle runs, nothing on the board
// changes any more: the wait ends so that the level can end.
class TryExplodeChestAction : public BaseAction {
 public:
  static constexpr float RETRY_DELAY = 0.25f;

  explicit TryExplodeChestAction(std::shared_ptr<GameStone> chest);
  ~TryExplodeChestAction() override;

  void added() override;
  void execute() override;
  bool lockCycle() const override;

  const std::shared_ptr<GameStone>& chest() const { return _chest; }

 private:
  // Whether the level has no move left to change the board with.
  bool waitIsHopeless() const;

  std::shared_ptr<GameStone> _chest;
  bool _loged = true;
  bool _registered = false;
};

}  // namespace vantrel::game::timeline::actions
