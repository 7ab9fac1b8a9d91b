#include "vantrel/game/BonusCollector.h"

#include <memory>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/StoneEffect.h"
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
  _checkersReady = true;
  setupEffectsCheckers();
}

const std::vector<BaseCollecttorCheckerPtr>& BonusCollector::effectsCheckers() {
  ensureCheckers();
  return _effectsCheckers;
}

const StoneEffect* BonusCollector::getBonus(const Combination& combination) {
  for (const auto& checker : effectsCheckers()) {
    if (checker->check(combination)) return checker->getEffect();
  }
  return StoneEffect::NONE;
}

void BonusCollector::setupEffectsCheckers() {
  _effectsCheckers.push_back(std::make_unique<NoneChecker>(StoneEffect::NONE));
  _effectsCheckers.push_back(std::make_unique<FiveLineChecker>(StoneEffect::SUPER));
  _effectsCheckers.push_back(std::make_unique<BombChecker>(StoneEffect::BOMB));
  _effectsCheckers.push_back(std::make_unique<HorizontalLineChecker>(StoneEffect::HORIZONTAL));
  _effectsCheckers.push_back(std::make_unique<VerticalLineChecker>(StoneEffect::VERTICAL));
  _effectsCheckers.push_back(std::make_unique<SquareChecker>(StoneEffect::SQUARE));
}

}  // namespace vantrel::game
