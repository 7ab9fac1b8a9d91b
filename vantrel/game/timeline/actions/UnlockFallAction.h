#pragma once
#include <memory>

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

  const std::shared_ptr<GameStone>& stone() const { return _stone; }

 private:
  std::shared_ptr<GameStone> _stone;
};

}  // namespace vantrel::game::timeline::actions
