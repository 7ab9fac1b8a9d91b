#pragma once
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/bonuses/BonusBase.h"

namespace vantrel::game::bonuses {

// An ice cream with a colour bomb or another ice cream: every destructible
// stone twice, and two more hits under the moved stone.
class BonusIceCreamWithSuper : public BonusBase {
 public:
  const ExplosionEffect* effect() override;
  bool check(GameStone* one, GameStone* two) override;
  void buildCombinations() override;
 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::game::bonuses
