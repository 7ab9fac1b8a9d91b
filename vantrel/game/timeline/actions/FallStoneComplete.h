#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions {

// The end of one fall step: the stone is free again and marked as moved.
class FallStoneComplete : public BaseAction {
 public:
  explicit FallStoneComplete(std::shared_ptr<GameStone> stone);
  ~FallStoneComplete() override;

  void execute() override;

 private:
  std::shared_ptr<GameStone> _stone;
};

}  // namespace vantrel::game::timeline::actions
