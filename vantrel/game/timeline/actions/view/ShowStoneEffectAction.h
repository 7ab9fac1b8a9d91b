#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::timeline::actions::view {

// Plays the effect of an explosion once its stone's explosion has shown.
class ShowStoneEffectAction : public BaseActionView {
 public:
  explicit ShowStoneEffectAction(std::shared_ptr<Explosion> explosion);
  ~ShowStoneEffectAction() override;

  void execute() override;
  const std::shared_ptr<Explosion>& explosion() const { return _explosion; }

 private:
  std::shared_ptr<Explosion> _explosion;
};

}  // namespace vantrel::game::timeline::actions::view
