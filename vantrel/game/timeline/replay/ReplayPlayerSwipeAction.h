#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::replay {

// The finger of a replayed chain drag reaching the next chain stone. Holds
// the cycle open while it waits, as the finger would.
class ReplayPlayerSwipeAction : public actions::view::BaseActionView {
 public:
  explicit ReplayPlayerSwipeAction(std::shared_ptr<GameStone> stone);
  ~ReplayPlayerSwipeAction() override;
  void execute() override;

 private:
  std::shared_ptr<GameStone> _stone;
};

// The finger of a replayed chain drag lifting.
class ReplayPlayerEndSwipeAction : public actions::view::BaseActionView {
 public:
  ReplayPlayerEndSwipeAction();
  ~ReplayPlayerEndSwipeAction() override;
  void execute() override;
};

}  // namespace vantrel::game::timeline::replay
