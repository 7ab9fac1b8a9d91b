#pragma once
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class ConcreteEffect;
}

namespace vantrel::game::timeline::actions::view {

// Plays a cell effect at a cell with a level (a petal index, a puddle level).
class PlayConcrateEffectAction : public BaseActionView {
 public:
  PlayConcrateEffectAction(const ConcreteEffect* effect, int x, int y, int level);
  ~PlayConcrateEffectAction() override;

  void execute() override;
  // The effect's duration in the effects configuration.
  float getDuration() const override;

  const ConcreteEffect* effect() const { return _effect; }
  int x() const { return _x; }
  int y() const { return _y; }
  int level() const { return _level; }

 private:
  const ConcreteEffect* _effect;
  int _x;
  int _y;
  int _level;
};

}  // namespace vantrel::game::timeline::actions::view
