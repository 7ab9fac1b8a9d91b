#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions::view {

// The first stone slides into the empty place and back.
class OneDummySwapViewAction : public BaseActionView {
 public:
  // Each way.
  static constexpr float SLIDE_TIME = 0.3f;

  OneDummySwapViewAction(std::shared_ptr<GameStone> stone1, std::shared_ptr<GameStone> stone2);
  ~OneDummySwapViewAction() override;

  float getDuration() const override;
  const std::shared_ptr<GameStone>& stone1() const { return _stone1; }
  const std::shared_ptr<GameStone>& stone2() const { return _stone2; }

 private:
  std::shared_ptr<GameStone> _stone1;
  std::shared_ptr<GameStone> _stone2;
};

}  // namespace vantrel::game::timeline::actions::view
