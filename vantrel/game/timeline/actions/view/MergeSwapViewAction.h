#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseSwapViewAction.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions::view {

// A bonus merge: the stones slide over each other, then both move to the midpoint.
class MergeSwapViewAction : public BaseSwapViewAction {
 public:
  static constexpr float SLIDE_TIME = 0.3f;
  static constexpr float MERGE_TIME = 0.3f;

  MergeSwapViewAction(std::shared_ptr<GameStone> stone, std::shared_ptr<GameStone> mergeStone);
  ~MergeSwapViewAction() override;

  float getDuration() const override;
  void execute() override;
  const std::shared_ptr<GameStone>& stone() const { return _stone; }
  const std::shared_ptr<GameStone>& mergeStone() const { return _mergeStone; }

 private:
  std::shared_ptr<GameStone> _stone;
  std::shared_ptr<GameStone> _mergeStone;
};

}  // namespace vantrel::game::timeline::actions::view
