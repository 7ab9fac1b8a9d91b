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

// The end of a stone's explosion: a destroyed stone leaves its cell so the
// stones above can fall; a surviving one is released.
class UnlockFallAction : public BaseAction {
 public:
  explicit UnlockFallAction(std::shared_ptr<GameStone> stone);
  ~UnlockFallAction() override;

  void execute() override;
  // Another stone whose unlock was due right after this one's under the
  // same frame: it is released or replaced in turn, as its own action would
  // have been.
  void also(std::shared_ptr<GameStone> stone);
  bool executed() const { return _executed; }
  // A board's set-up: the lists `also` takes wait with their room, for the
  // unlocks a big cascade holds at once.
  static void keepRoom();

  const std::shared_ptr<GameStone>& stone() const { return _stone; }

 private:
  using MoreStones = foundation::memory::SpareVectors<std::shared_ptr<GameStone>, UnlockFallAction>;
  // Every stone of a 9x9 board may end its explosion under one frame: a list
  // with that room, made once and handed on, never grows in a cascade.
  static constexpr std::size_t MORE_ROOM = 81;
  void unlock(const std::shared_ptr<GameStone>& stone);

  std::shared_ptr<GameStone> _stone;
  std::vector<std::shared_ptr<GameStone>> _more;
  bool _executed = false;
};

}  // namespace vantrel::game::timeline::actions
