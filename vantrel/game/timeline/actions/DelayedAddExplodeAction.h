#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::timeline::actions {

// Hands an explosion to the exploder when its time comes; the exploder
// schedules it with the explosion's own delay.
class DelayedAddExplodeAction : public BaseAction {
 public:
  DelayedAddExplodeAction(std::shared_ptr<Explosion> explosion, bool lockFall);
  ~DelayedAddExplodeAction() override;

  void execute() override;
  virtual const std::shared_ptr<Explosion>& explosion() const { return _explosion; }
  bool lockFall() const { return _lockFall; }

 private:
  std::shared_ptr<Explosion> _explosion;
  bool _lockFall;
};

}  // namespace vantrel::game::timeline::actions
