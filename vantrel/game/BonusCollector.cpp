/*
 * Turns the shape of a match into a bonus stone. updateExplosion puts the central stone at the
 * head of the combination's list, asks getBonus for an effect and getStoneForBonus for a place,
 * and creates the bonus when both answer. getBonus takes the first checker that accepts, so the
 * order in setupEffectsCheckers is the priority of the shapes. The checker list is filled on first
 * use, and askCheckers relies on getBonus having called ensureCheckers before it.
 */
#include "vantrel/game/BonusCollector.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "foundation/memory/Recycler.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/collectorCheckers/BombChecker.h"
#include "vantrel/game/collectorCheckers/FiveLineChecker.h"
#include "vantrel/game/collectorCheckers/HorizontalLineChecker.h"
#include "vantrel/game/collectorCheckers/NoneChecker.h"
#include "vantrel/game/collectorCheckers/SquareChecker.h"
#include "vantrel/game/collectorCheckers/VerticalLineChecker.h"

namespace vantrel::game {

using namespace collectorCheckers;

INJECT_EXTERNAL_CLASS(BonusCollector, "com.tramlo.vantrel.game.BonusCollector", nullptr, nullptr).ctor<>();

BonusCollector::BonusCollector() = default;
BonusCollector::~BonusCollector() = default;

void BonusCollector::ensureCheckers() {
  if (_checkersReady) return;
  // Set before the virtual call, so an override of setupEffectsCheckers that asks for
  // effectsCheckers() gets the list built so far instead of recursing.
  _checkersReady = true;
  setupEffectsCheckers();
  _shortLinesMakeNone = true;
  for (const auto& checker : _effectsCheckers) _shortLinesMakeNone &= checker->shortLinesMakeNone();
}

const std::vector<BaseCollecttorCheckerPtr>& BonusCollector::effectsCheckers() {
  ensureCheckers();
  return _effectsCheckers;
}

const StoneEffect* BonusCollector::askCheckers(const Combination& combination) const {
  for (const auto& checker : _effectsCheckers) {
    if (checker->check(combination)) return checker->getEffect();
  }
  return StoneEffect::NONE;
}

const StoneEffect* BonusCollector::getBonus(const Combination& combination) {
  ensureCheckers();
  const int h = combination.horizontalSize();
  const int v = combination.verticalSize();
  // The sizes leave out the central stone: h 2 with v 0 is a line of three and stops here, while h
  // 2 with v 2 adds up to 4 and goes to the checkers.
  if (_shortLinesMakeNone && combination.diagonalSize() == 0 && h <= 2 && v <= 2 && h + v < 4) {
#ifdef M3_BONUS_CHECK
    if (askCheckers(combination) != StoneEffect::NONE) {
      std::fprintf(stderr, "BonusCollector: a short line made a bonus\n");
      std::abort();
    }
#endif
    return StoneEffect::NONE;
  }
  return askCheckers(combination);
}

bool BonusCollector::isEffectAvailableForBonus(const StoneEffect* effect) {
  return effect == StoneEffect::KEY || effect == StoneEffect::ENERGY || effect == StoneEffect::CLIMB;
}

GameStone* BonusCollector::getStoneForBonus(const std::vector<GameStone*>& stones) const {
  for (GameStone* stone : stones) {
    if (stone == nullptr) continue;
    const StoneEffect* effect = stone->effect();
    // A stone with KEY, ENERGY or CLIMB stays a candidate; one with another effect is passed over
    // so that its own bonus is not overwritten.
    if (effect != StoneEffect::NONE && !isEffectAvailableForBonus(effect)) continue;
    if (stone->isDelayedExplosion() || !stone->notBlocked()) continue;
    return stone;
  }
  return nullptr;
}

void BonusCollector::updateExplosion(Explosion& explosion, Combination& combination, GameField& field,
                                     Exploder* /*exploder*/) {
  if (!enabled() || combination.isSuper()) return;

  GameStone* central = combination.stone();
  if (Combination::StoneList* stones = combination.stones()) {
    // getStoneForBonus takes the first fit, so standing in front makes the central stone the
    // preferred place.
    stones->insert(stones->begin(), central);
  } else {
    // The combination copies it: a kept one.
    thread_local Combination::StoneList only;
    only.assign(1, central);
    combination.stones(&only);
  }

  const StoneEffect* bonus = getBonus(combination);
  if (bonus == StoneEffect::NONE) return;

  GameStone* place = getStoneForBonus(*combination.stones());
  if (place == nullptr) return;

  // Copies the type and position now, because the place may be turned into a RANDOM stone below.
  auto created = foundation::memory::makeRecycled<GameStone>(place->stoneType(), place->posX(), place->posY());
  created->effect(bonus);
  explosion.createdBonus(created);
  explosion.isBonus(true);
  explosion.addDelaySec(COMBINE_DURATION);
  field.mirrorUpdateStone(*created, true);

  if (bonus == StoneEffect::SWIPE && !field.unitTest) ++analytics::CategoryLevels::createdSwipesCount;

  // For these three effects, and for a place whose own effect is kept, the old stone stays as it
  // is.
  if (bonus != StoneEffect::SUPER && bonus != StoneEffect::SWIPE && bonus != StoneEffect::ICE_CREAM &&
      !isEffectAvailableForBonus(place->effect())) {
    place->stoneType(StoneType::RANDOM);
    place->effect(StoneEffect::NONE);
  }

  // Children that already have an effect keep it; the tween goes to plain movable stones.
  for (const auto& child : explosion.explosions()) {
    const GameStone* stone = child->stone().get();
    if (child->effect() == ExplosionEffect::NONE && stone && stone->effect() == StoneEffect::NONE &&
        stone->isMovable())
      child->effect(ExplosionEffect::COMBINE_TWEEN);
  }
}

void BonusCollector::setupEffectsCheckers() {
  // The first to accept ends the search: a shape taken by NoneChecker gets NONE even if a later
  // checker would accept it.
  _effectsCheckers.push_back(std::make_unique<NoneChecker>(StoneEffect::NONE));
  _effectsCheckers.push_back(std::make_unique<FiveLineChecker>(StoneEffect::SUPER));
  _effectsCheckers.push_back(std::make_unique<BombChecker>(StoneEffect::BOMB));
  _effectsCheckers.push_back(std::make_unique<HorizontalLineChecker>(StoneEffect::HORIZONTAL));
  _effectsCheckers.push_back(std::make_unique<VerticalLineChecker>(StoneEffect::VERTICAL));
  _effectsCheckers.push_back(std::make_unique<SquareChecker>(StoneEffect::SQUARE));
}

}  // namespace vantrel::game
