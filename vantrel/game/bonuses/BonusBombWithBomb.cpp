/*
 * Joins two bombs into one larger blast around the first stone. That stone becomes the big bomb
 * and the second loses its effect; then the processor fills the target list and a single
 * combination is made from it.
 */
#include "vantrel/game/bonuses/BonusBombWithBomb.h"

#include <unordered_set>

#include "foundation/misc/ArrayUtils.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/BonusProcessor.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/MirrorController.h"
#include "vantrel/misc/sort/GameStoneDistanceSorter.h"

namespace vantrel::game::bonuses {

const ExplosionEffect* BonusBombWithBomb::effect() { return ExplosionEffect::BIG_BOMB; }

// The test is the same in both orders, so the pair needs no swap.
bool BonusBombWithBomb::check(GameStone* one, GameStone* two) {
  if (!one || !two) return false;
  return isBomb(one) && isBomb(two);
}

void BonusBombWithBomb::buildCombinations() {
  // Both effects change now, while the move is still being built, not when the combination
  // explodes.
  changeSaved(*_one, StoneEffect::BIG_BOMB);
  changeSaved(*_two, StoneEffect::NONE);
  Targets targets;
  StoneList& list = targets.list;
  _bonusProcessor->bigBombArray(_one->posX(), _one->posY(), list);
  _combination = combinationFactory(&list, nullptr);
  // The shared factory passes 15 for this flag, so 0 has to be set after it has run.
  _combination->barrierExploderFlag = 0;
  // Needs _combination to be set: without one it returns and marks nothing.
  setStartEffects(StartEffect::CROSS_CHILD);
  _combination->subType("bombBomb");
  _list->push_back(_combination);
}

INJECT_CLASS(BonusBombWithBomb, "com.tramlo.vantrel.game.bonuses.BonusBombWithBomb", nullptr,
             R"({"vars":[{"name":"_mirrorController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.MirrorController"},{"name":"_bonusProcessor","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.BonusProcessor"}]})")
    .ctor<>()
    .field("_mirrorController", &BonusBombWithBomb::_mirrorController)
    .field("_bonusProcessor", &BonusBombWithBomb::_bonusProcessor);

}  // namespace vantrel::game::bonuses
