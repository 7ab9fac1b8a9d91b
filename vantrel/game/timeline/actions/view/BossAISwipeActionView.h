/*
 * Declares a timeline step that keeps a combination and plays it with the factory's swipe
 * animator: execute starts the run and swipeAnimatorComplete is the animator's callback at its
 * end.
 */
#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class Combination;
}

namespace vantrel::game::timeline::actions::view {

// The hand draws the opponent's chain.
class BossAISwipeActionView : public BaseActionView {
 public:
  explicit BossAISwipeActionView(std::shared_ptr<Combination> combination);
  ~BossAISwipeActionView() override;

  void execute() override;
  virtual void swipeAnimatorComplete();

 private:
  std::shared_ptr<Combination> _combination;
};

}  // namespace vantrel::game::timeline::actions::view
