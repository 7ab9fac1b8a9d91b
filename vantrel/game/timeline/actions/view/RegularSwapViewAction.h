/*
 * Holds two stones and a slide time for a swap, and reports that time as the action's duration,
 * the same value execute gives both moves.
 */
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
  RegularSwapViewAction(std::shared_ptr<GameStone> one, std::shared_ptr<GameStone> two, float duration);
  ~RegularSwapViewAction() override;

  float getDurration() const override { return _duration; }
  void execute() override;

  const std::shared_ptr<GameStone>& one() const { return _one; }
  const std::shared_ptr<GameStone>& two() const { return _two; }

 private:
  // Shared ownership keeps both stones valid as long as the action exists. Either may be null, and
  // then execute moves neither.
  std::shared_ptr<GameStone> _one;
  std::shared_ptr<GameStone> _two;
  float _duration;
};

}  // namespace vantrel::game::timeline::actions::view
