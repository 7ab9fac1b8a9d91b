#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::timeline::actions::view {

// Shows an explosion's start effect.
class ShowStoneStartEffectAction : public BaseActionView {
 public:
  explicit ShowStoneStartEffectAction(std::shared_ptr<Explosion> explosion);
  ~ShowStoneStartEffectAction() override;

  void execute() override;
  // The start effect's duration in the effects configuration.
  float getDuration() const override;

  const std::shared_ptr<Explosion>& explosion() const { return _explosion; }

 private:
  std::shared_ptr<Explosion> _explosion;
};

}  // namespace vantrel::game::timeline::actions::view
