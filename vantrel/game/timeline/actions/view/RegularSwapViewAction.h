#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseSwapViewAction.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions::view {

// Both stones slide over each other in the given time.
class RegularSwapViewAction : public BaseSwapViewAction {
 public:
  RegularSwapViewAction(std::shared_ptr<GameStone> stone1, std::shared_ptr<GameStone> stone2, float duration);
  ~RegularSwapViewAction() override;

  float getDuration() const override;
  void execute() override;
  const std::shared_ptr<GameStone>& stone1() const { return _stone1; }
  const std::shared_ptr<GameStone>& stone2() const { return _stone2; }
  float duration() const { return _duration; }

 private:
  std::shared_ptr<GameStone> _stone1;
  std::shared_ptr<GameStone> _stone2;
  float _duration;
};

}  // namespace vantrel::game::timeline::actions::view
