#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::timeline::actions {

// An explosion on a boss level damages the boss; the boss fight carries it
// out.
class BossDamageAction : public BaseAction {
 public:
  explicit BossDamageAction(std::shared_ptr<Explosion> explosion);
  ~BossDamageAction() override;

  void execute() override;

  const std::shared_ptr<Explosion>& explosion() const { return _explosion; }

 private:
  std::shared_ptr<Explosion> _explosion;
};

}  // namespace vantrel::game::timeline::actions
