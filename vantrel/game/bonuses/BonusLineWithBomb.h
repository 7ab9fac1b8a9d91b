#pragma once
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/bonuses/BonusBase.h"

namespace vantrel::game::bonuses {

// A line and a bomb: three rows and three columns; the stones where they cross are hit twice.
class BonusLineWithBomb : public BonusBase {
 public:
  const ExplosionEffect* effect() override;
  bool check(GameStone* one, GameStone* two) override;
  void buildCombinations() override;
  // Moves every later occurrence of a stone already seen into the answer.
  virtual StoneList selectDuplicates(StoneList& stones);
 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::game::bonuses
