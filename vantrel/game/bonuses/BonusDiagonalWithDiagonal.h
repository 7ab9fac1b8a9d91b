#pragma once
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/bonuses/BonusBase.h"

namespace vantrel::game::bonuses {

// Two diagonals: the row, the column and the four diagonal rays.
class BonusDiagonalWithDiagonal : public BonusBase {
 public:
  const ExplosionEffect* effect() override;
  bool check(GameStone* one, GameStone* two) override;
  void buildCombinations() override;
 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::game::bonuses
