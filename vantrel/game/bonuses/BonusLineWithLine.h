#pragma once
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/bonuses/BonusBase.h"

namespace vantrel::game::bonuses {

// Two lines: the row and the column of the moved stone.
class BonusLineWithLine : public BonusBase {
 public:
  const ExplosionEffect* effect() override;
  bool check(GameStone* one, GameStone* two) override;
  void buildCombinations() override;
 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::game::bonuses
