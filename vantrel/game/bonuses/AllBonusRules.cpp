/*
 * Makes the complete set of pair rules as new objects. The position in the list settles which rule
 * gets a pair that several would accept, so moving an entry can change how a swap explodes. The
 * rules keep the pair they work on in their own fields, so two callers that each call this get
 * separate working state.
 */
#include "vantrel/game/bonuses/AllBonusRules.h"

#include "vantrel/game/bonuses/BonusBombWithBomb.h"
#include "vantrel/game/bonuses/BonusBombWithDiagonal.h"
#include "vantrel/game/bonuses/BonusDiagonalWithDiagonal.h"
#include "vantrel/game/bonuses/BonusIceCreamWithBonus.h"
#include "vantrel/game/bonuses/BonusIceCreamWithStone.h"
#include "vantrel/game/bonuses/BonusIceCreamWithSuper.h"
#include "vantrel/game/bonuses/BonusLineWithBomb.h"
#include "vantrel/game/bonuses/BonusLineWithDiagonal.h"
#include "vantrel/game/bonuses/BonusLineWithLine.h"
#include "vantrel/game/bonuses/BonusSquareWithBomb.h"
#include "vantrel/game/bonuses/BonusSquareWithDiagonal.h"
#include "vantrel/game/bonuses/BonusSquareWithLine.h"
#include "vantrel/game/bonuses/BonusSquareWithSquare.h"
#include "vantrel/game/bonuses/BonusSquareWithSuper.h"
#include "vantrel/game/bonuses/BonusSuperWithBomb.h"
#include "vantrel/game/bonuses/BonusSuperWithDiagonal.h"
#include "vantrel/game/bonuses/BonusSuperWithLine.h"
#include "vantrel/game/bonuses/BonusSuperWithStone.h"
#include "vantrel/game/bonuses/BonusSuperWithSuper.h"

namespace vantrel::game::bonuses {

std::vector<std::shared_ptr<BonusBase>> createBonusRules() {
  // BonusIceCreamWithStone takes whatever partner stands behind an ice cream, so it has to stay
  // after the two narrower ice cream rules. Asked earlier, it would take an ice cream followed by
  // an unblocked bomb, which BonusIceCreamWithBonus accepts. A new rule for ice creams belongs
  // above it as well.
  return {
      std::make_shared<BonusBombWithBomb>(),
      std::make_shared<BonusBombWithDiagonal>(),
      std::make_shared<BonusDiagonalWithDiagonal>(),
      std::make_shared<BonusLineWithBomb>(),
      std::make_shared<BonusLineWithDiagonal>(),
      std::make_shared<BonusLineWithLine>(),
      std::make_shared<BonusSquareWithBomb>(),
      std::make_shared<BonusSquareWithDiagonal>(),
      std::make_shared<BonusSquareWithLine>(),
      std::make_shared<BonusSquareWithSquare>(),
      std::make_shared<BonusSquareWithSuper>(),
      std::make_shared<BonusSuperWithBomb>(),
      std::make_shared<BonusSuperWithDiagonal>(),
      std::make_shared<BonusSuperWithLine>(),
      std::make_shared<BonusSuperWithStone>(),
      std::make_shared<BonusSuperWithSuper>(),
      std::make_shared<BonusIceCreamWithBonus>(),
      std::make_shared<BonusIceCreamWithSuper>(),
      std::make_shared<BonusIceCreamWithStone>(),
  };
}

}  // namespace vantrel::game::bonuses
