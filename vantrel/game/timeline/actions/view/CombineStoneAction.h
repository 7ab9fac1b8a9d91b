#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::timeline::actions::view {

// The stones of a combination fly together into the new bonus.
class CombineStoneAction : public BaseActionView {
 public:
  explicit CombineStoneAction(std::shared_ptr<Explosion> explosion);
  ~CombineStoneAction() override;

  void execute() override;
  // Its run would move nothing on this board (no stone views): the caller
  // may leave it out (GameTimeline::leavesOutSilentView).
  static bool drawsNothing(const ActionsFactory& factory);

  const std::shared_ptr<Explosion>& explosion() const { return _explosion; }

 private:
  std::shared_ptr<Explosion> _explosion;
};

}  // namespace vantrel::game::timeline::actions::view
