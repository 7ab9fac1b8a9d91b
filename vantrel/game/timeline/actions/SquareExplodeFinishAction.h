#pragma once
#include <memory>
#include <vector>

#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::timeline::actions {

// A square has reached its target: the target explodes as the board holds
// it now, through a fresh plain explosion in the target's place in the tree.
class SquareExplodeFinishAction : public BaseAction {
 public:
  explicit SquareExplodeFinishAction(std::shared_ptr<Explosion> targetExplosion);
  ~SquareExplodeFinishAction() override;

  void execute() override;
  bool lockCycle() const override;

  // Spare ancestor lists for the squares of a big cascade in flight at once,
  // filled while a board is set up.
  static void keepRoom();

 private:
  std::shared_ptr<Explosion> _targetExplosion;
  // The target's tree, alive until the square lands; in a spare list.
  using SpareAncestors = foundation::memory::SpareVectors<std::shared_ptr<Explosion>, SquareExplodeFinishAction>;
  std::vector<std::shared_ptr<Explosion>> _ancestors;
};

}  // namespace vantrel::game::timeline::actions
