#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::timeline::actions {

// Plays one explosion node. Initialising it makes its children's delays
// final (each gets the view's child explode delay); its offset is the
// duration of the node's start effect.
class ExplodeAction : public BaseAction {
 public:
  explicit ExplodeAction(std::shared_ptr<Explosion> explosion);
  ~ExplodeAction() override;

  void initComplete() override;
  float offset() const override;

  const std::shared_ptr<Explosion>& explosion() const { return _explosion; }

 private:
  std::shared_ptr<Explosion> _explosion;
};

}  // namespace vantrel::game::timeline::actions
