#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseSwapViewAction.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions::view {

// A swap without a match: the stones slide over each other and back, the
// swap-back sound as they turn. The model has left (or put) them on their
// own cells.
class DummySwapViewAction : public BaseSwapViewAction {
 public:
  // Each way.
  static constexpr float SLIDE_TIME = 0.3f;

  DummySwapViewAction(std::shared_ptr<GameStone> one, std::shared_ptr<GameStone> two);
  ~DummySwapViewAction() override;

  float getDurration() const override { return 2 * SLIDE_TIME; }
  void execute() override;

  const std::shared_ptr<GameStone>& one() const { return _one; }
  const std::shared_ptr<GameStone>& two() const { return _two; }

 protected:
  // The turn of the swap: its sound (a plain function, so that a warm swap
  // allocates nothing).
  static void swapBackSound();

 private:
  std::shared_ptr<GameStone> _one;
  std::shared_ptr<GameStone> _two;
};

}  // namespace vantrel::game::timeline::actions::view
