#include "vantrel/game/GameStone.h"

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/PathItemPool.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stones/BaseRules.h"
#include "vantrel/game/stones/StoneInfoConstructor.h"

namespace vantrel::game {

GameStone::GameStone(const StoneType* stoneType, int x, int y, const StoneEffect* effect)
    : _posX(x), _posY(y), _stoneType(stoneType), _effect(effect) {
  lastStepMove.bind(this);
  GameStone::updateStoneInfo();
}

namespace {
// The test build stops where the kind or effect a stone keeps, or an answer
// it gives for its rules' class, is not its rules' answer.
inline void checkKeptRules([[maybe_unused]] const GameStone& stone) {
#ifdef M3_STONE_RULES_CHECK
  const stones::StoneInfo& rules = *stone.getInfo();
  const bool regular = stones::baseRules::regular(typeid(rules));
  const bool empty = stones::baseRules::empty(typeid(rules));
  if (stone.stoneType() != rules.relativeStoneType() || stone.effect() != rules.getEffect() ||
      stone.hasRegularRules() != regular || stone.hasEmptyRules() != empty) {
    std::fprintf(stderr, "GameStone: the kept kind, effect or rules' class differs from the rules'\n");
    std::abort();
  }
  if ((regular || empty) && (stone.getLevel() != rules.getLevel() || stone.isDestroyed() != rules.isDestroyed() ||
                             stone.isMovable() != rules.isMovable() ||
                             stone.isIndestructible() != (stone.lockExplode || rules.isIndestructible()))) {
    std::fprintf(stderr, "GameStone: an answer for the rules' class differs from the rules'\n");
    std::abort();
  }
#endif
}

// A stone of every move gets these lists; they are kept for the next one.
struct FlyListTag;
using FlyLists = foundation::memory::SpareVectors<std::shared_ptr<graphics::FlyToPanelData>, FlyListTag>;
struct PrepareListTag;
using PrepareLists = foundation::memory::SpareVectors<std::shared_ptr<PrepareEffectData>, PrepareListTag>;
struct PrepareListsTag;
using PrepareListLists = foundation::memory::SpareVectors<std::vector<std::shared_ptr<PrepareEffectData>>, PrepareListsTag>;
}  // namespace

GameStone::~GameStone() {
  FlyLists::give(flyEffects);
  for (auto& list : listPrepareEffects) PrepareLists::give(list);
  PrepareListLists::give(listPrepareEffects);
  checkKeptRules(*this);
  // Most stones end without a fall path.
  if (movePath.capacity() != 0) PathItemPool::keepList(movePath);
}

void GameStone::clearHitRecords() noexcept {
  flyEffects.clear();
  for (auto& list : listPrepareEffects) PrepareLists::give(list);
  listPrepareEffects.clear();
}

void GameStone::dispose() {}

void GameStone::updateStoneInfo() {
  // Kept rules need no new reference to themselves.
  const stones::StoneInfo* kept = _info.get();
  if (kept == nullptr || kept->getStoneType() != _stoneType || kept->realEffect() != _effect)
    _info = stones::StoneInfoConstructor::create(this, _stoneType, _effect);
  _shownEffect = _info->getEffect();
  const std::type_info& rules = typeid(*_info);
  _rulesClass = stones::baseRules::regular(rules) ? RulesClass::REGULAR
                : stones::baseRules::empty(rules) ? RulesClass::EMPTY
                                                   : RulesClass::OTHER;
  // Neither the regular nor the empty rules make the kind relative.
  _relativeType = _rulesClass != RulesClass::OTHER ? _info->getStoneType() : _info->relativeStoneType();
  if (_standingIn) _standingIn->stoneTypeChanged();
}

bool GameStone::canMatch() const {
  checkKeptRules(*this);
  // An ink element of level 1 still lets the stone match; regular rules
  // match by the kind unless waiting as a delayed explosion.
  const bool rules = _rulesClass == RulesClass::REGULAR ? _relativeType->canMatch && !_info->isDelayedExplosion()
                                                        : _info->canMatch();
  return rules && amberLevel <= 0 && sandLevel <= 0 && inkElementLevel < 2;
}

const StoneType* GameStone::stoneType(const StoneType* value) {
  _stoneType = value;
  updateStoneInfo();
  return value;
}

void GameStone::updateStoneEffect(const StoneEffect* effect) {
  _effect = effect;
  updateStoneInfo();
  _info->updateLevel();
}

const StoneEffect* GameStone::effect(const StoneEffect* value) {
  updateStoneEffect(value);
  return value;
}

void GameStone::applyExplode() {
  checkKeptRules(*this);
  if (!_info->availableExplode()) return;
  if (amberLevel >= 1) {
    --amberLevel;
    lastStepMove = true;
  } else if (inkElementLevel >= 1) {
    --inkElementLevel;
    lastStepMove = true;
  } else if (netLevel >= 1) {
    --netLevel;
  } else if (sandLevel >= 1) {
    --sandLevel;
    lastStepMove = true;
  } else if (_level >= 1) {
    --_level;
  }
}

void GameStone::saveCounterEffect() {
  if (counterEffect != nullptr) return;
  // Captured once, at the last level in total (a bomb already at two).
  const int total = getTotalLevel();
  if ((_effect != StoneEffect::NONE && total == 1) || (_effect == StoneEffect::BOMB && total == 2)) {
    counterEffect = _info->counterEffect();
  }
}

void GameStone::pushListPrepareEffects(const std::vector<std::shared_ptr<PrepareEffectData>>& effects) {
  if (listPrepareEffects.capacity() == 0) listPrepareEffects = PrepareListLists::take();
  std::vector<std::shared_ptr<PrepareEffectData>> list = PrepareLists::take();
  list.assign(effects.begin(), effects.end());
  listPrepareEffects.push_back(std::move(list));
}

void GameStone::addFlyEffect(std::shared_ptr<graphics::FlyToPanelData> data) {
  if (flyEffects.capacity() == 0) flyEffects = FlyLists::take();
  flyEffects.push_back(std::move(data));
}

void GameStone::setGeneratorPositon(int x, int y) {
  _generatorPosX = x;
  _generatorPosY = y;
}

void GameStone::setPosition(int x, int y) {
  checkKeptRules(*this);
  lastMove = Direction::getDirection(_posX - x, _posY - y);
  _posX = x;
  _posY = y;
  if (_standingIn) _standingIn->stonePositionChanged();
}

bool GameStone::waitForExplosion() const {
  if (!_stoneType->waitForExplosion) return false;
  if (_level == 0) return true;
  return _stoneType == StoneType::FLOWER || _stoneType == StoneType::PLATFORM_LEVER;
}

std::string GameStone::debugInfoString() const {
  std::string text(_info->relativeStoneType()->name());
  text += '|';
  text += _info->getEffect()->name();
  text += '(' + std::to_string(_posX) + ',' + std::to_string(_posY) + ')';
  if (duplicate) text += ",duplicate";
  if (isDestroyed()) text += ",DESTROYED";
  if (isDelayedExplosion()) text += ",DELAYED";
  return text;
}

}  // namespace vantrel::game
