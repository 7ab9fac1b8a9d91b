#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseSwapViewAction.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions::view {

// A swap without a match: the stones slide over each other and back.
class DummySwapViewAction : public BaseSwapViewAction {
 public:
  // Each way.
  static constexpr float SLIDE_TIME = 0.3f;

  DummySwapViewAction(std::shared_ptr<GameStone> stone1, std::shared_ptr<GameStone> stone2);
  ~DummySwapViewAction() override;

  float getDuration() const override;
  void execute() override;
  const std::shared_ptr<GameStone>& stone1() const { return _stone1; }
  const std::shared_ptr<GameStone>& stone2() const { return _stone2; }

 private:
  std::shared_ptr<GameStone> _stone1;
  std::shared_ptr<GameStone> _stone2;
};

}  // namespace vantrel::game::timeline::actions::view
