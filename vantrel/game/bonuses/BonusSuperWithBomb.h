#pragma once
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/bonuses/BonusBase.h"

namespace vantrel::game::bonuses {

// A colour bomb and a bomb: the stones of the bomb's colour become bombs.
class BonusSuperWithBomb : public BonusBase {
 public:
  const ExplosionEffect* effect() override;
  bool check(GameStone* one, GameStone* two) override;
  void buildCombinations() override;
 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::game::bonuses
