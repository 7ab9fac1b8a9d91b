#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::timeline::actions {

// A square bonus: each target gets its flight, and its explosion when the
// flight ends.
class SquareExplodeStartAction : public BaseAction {
 public:
  explicit SquareExplodeStartAction(std::shared_ptr<Explosion> stoneCatExplosion);
  ~SquareExplodeStartAction() override;

  void added() override {}
  void execute() override;

 private:
  std::shared_ptr<Explosion> _stoneCatExplosion;
};

}  // namespace vantrel::game::timeline::actions
