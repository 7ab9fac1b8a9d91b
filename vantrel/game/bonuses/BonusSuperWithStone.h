#pragma once
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/bonuses/BonusBase.h"

namespace vantrel::game::bonuses {

// A colour bomb and a coloured stone: every stone of that colour, less the
// stones of a bonus-making match the swap also made, which explodes as well.
class BonusSuperWithStone : public BonusBase {
 public:
  BonusSuperWithStone();
  const ExplosionEffect* effect() override;
  bool check(GameStone* one, GameStone* two) override;
  void buildCombinations() override;
  // The ordinary matches of the swap that create a bonus; their stones leave
  // the colour bomb's combination.
  virtual CombinationList getBonusCreateCombinations(Combination& superCombination, const StoneList& stones);
  // The same, appended to `into`.
  void appendBonusCreateCombinations(Combination& superCombination, const StoneList& stones, CombinationList& into);
 private:
  INJECT_DECLARE();
  CombinationFinder* _combinationFinder = nullptr;
};

}  // namespace vantrel::game::bonuses
