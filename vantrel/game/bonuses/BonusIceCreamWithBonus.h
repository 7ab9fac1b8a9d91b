#pragma once
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/bonuses/BonusBase.h"

namespace vantrel::game::bonuses {

// An ice cream and a bonus: the ice cream rolls one line on, turning the
// stones it passes into that bonus.
class BonusIceCreamWithBonus : public BonusBase {
 public:
  const ExplosionEffect* effect() override;
  bool check(GameStone* one, GameStone* two) override;
  void buildCombinations() override;
  // A stone lies for b in the direction of the step from a to b.
  virtual bool canRoll(GameStone* a, GameStone* b);
 private:
  INJECT_DECLARE();
  CombinationFinder* _combinationFinder = nullptr;
};

}  // namespace vantrel::game::bonuses
