#include "vantrel/game/collectorCheckers/NoneChecker.h"

#include "vantrel/game/Combination.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::collectorCheckers {

namespace {

bool destroyedLater(const GameStone* stone) { return stone->isDelayedExplosion() && stone->isDestroyed(); }

bool haveDelayedStones(const Combination& combination) {
  if (destroyedLater(combination.stone())) return true;
  if (const auto* stones = combination.stones()) {
    for (const GameStone* stone : *stones) {
      if (destroyedLater(stone)) return true;
    }
  }
  return false;
}

}  // namespace

bool NoneChecker::check(const Combination& combination) const {
  if (combination.fromBooster()) return true;
  // The stored kind: a stone that only reports a colour makes no bonus.
  if (!StoneType::isRegular(combination.stone()->getStoneType())) return true;
  return haveDelayedStones(combination);
}

// Accepting names NONE, the collector's answer when nothing accepts.
bool NoneChecker::shortLinesMakeNone() const { return _effect == StoneEffect::NONE; }

}  // namespace vantrel::game::collectorCheckers
