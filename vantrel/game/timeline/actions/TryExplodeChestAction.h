#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions {

// Opens a chest as soon as it can: not during the opponent's move and only
// with enough targets on the board; until then it tries again every 0.25 s.
// The level keeps the board locked while a chest waits: once two tries in a
// row found no room outside any cycle, nothing will make room. So, as when
// the level is out of moves, the wait ends, and a cycle lets the level end
// or the player move on (the chest tries again at its next hit).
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
  // Whether the last try, too, found no room outside a cycle, with no cycle
  // since.
  bool waitIsIdle() const;

  std::shared_ptr<GameStone> _chest;
  bool _loged = true;
  bool _registered = false;
  // The cycle-end count when the last try found no room outside a cycle;
  // -1 when it ran inside one or waited for the opponent's move.
  int _quietSince = -1;
};

}  // namespace vantrel::game::timeline::actions
