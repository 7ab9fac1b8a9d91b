#pragma once
#include <memory>
#include <string>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class ConcreteEffect;
class GameStone;
}
namespace vantrel::game::data {
class ChestExplostionData;
}

namespace vantrel::game::timeline::actions::view {

// Stands in for the board view's picture of a cell effect (a painted cell).
class PlayConcrateEffectAction : public BaseActionView {
 public:
  PlayConcrateEffectAction(const ConcreteEffect* effect, int x, int y, int id);
  ~PlayConcrateEffectAction() override;

  const ConcreteEffect* effect() const { return _effect; }
  int x() const { return _x; }
  int y() const { return _y; }
  int id() const { return _id; }

 private:
  const ConcreteEffect* _effect;
  int _x;
  int _y;
  int _id;
};

}  // namespace vantrel::game::timeline::actions::view
