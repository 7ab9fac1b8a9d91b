#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions::view {

// Redraws the swipe selection: the chain marked, the line through it, the
// stones outside the visible list faded. Carries what the view draws.
class SwipeUpdateViewAction : public BaseActionView {
 public:
  using StoneList = std::vector<GameStone*>;

  SwipeUpdateViewAction(GameStone* swipeStone, StoneList chain, StoneList visible);
  ~SwipeUpdateViewAction() override;

  void execute() override;

  GameStone* swipeStone() const { return _swipeStone; }
  const StoneList& chain() const { return _chain; }
  const StoneList& visible() const { return _visible; }

 private:
  GameStone* _swipeStone;
  StoneList _chain;
  StoneList _visible;
};

}  // namespace vantrel::game::timeline::actions::view
