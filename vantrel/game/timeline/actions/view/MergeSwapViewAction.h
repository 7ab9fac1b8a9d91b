#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseSwapViewAction.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions::view {

// A bonus merge: the stones slide over each other, then both move to the
// midpoint; the first is drawn on top and stays there.
class MergeSwapViewAction : public BaseSwapViewAction {
 public:
  static constexpr float SLIDE_TIME = 0.3f;
  static constexpr float MERGE_TIME = 0.3f;

  MergeSwapViewAction(std::shared_ptr<GameStone> one, std::shared_ptr<GameStone> two);
  ~MergeSwapViewAction() override;

  float getDurration() const override { return SLIDE_TIME + MERGE_TIME; }
  void execute() override;

  const std::shared_ptr<GameStone>& one() const { return _one; }
  const std::shared_ptr<GameStone>& two() const { return _two; }

 private:
  std::shared_ptr<GameStone> _one;
  std::shared_ptr<GameStone> _two;
};

}  // namespace vantrel::game::timeline::actions::view
