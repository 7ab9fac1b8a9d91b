/*
 * Works out which bonus a swipe chain carries and marks it on the chain's stones. Each update
 * first takes back the previous marks, then spreads the first stone's bonus, and tries a bomb on
 * the last stone if nothing was spread. updateCombination runs the same steps on the chain that
 * explodes, then settles its super stones and appends the bomb.
 */
#include "vantrel/game/controllers/SwipeBonusController.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::controllers {

SwipeBonusController::SwipeBonusController() = default;
SwipeBonusController::~SwipeBonusController() = default;

// _bonusList stays filled here, so a repeated reset clears the same stones again; updateBonusList
// or resetListsClone empties it.
void SwipeBonusController::resetBonuses() {
  _bonusType = BONUS_TYPE_NONE;
  _changedStones.clear();
  for (const auto& stone : _bonusList) {
    stone->updateStoneEffect(StoneEffect::NONE);
    stone->mirrorComplete = false;
    _changedStones.push_back(stone.get());
  }
}

void SwipeBonusController::resetListsClone() {
  _bonusList.clear();
  _changedStones.clear();
}

void SwipeBonusController::updateBonuses(const StoneList& list) {
  // Must run before updateBonusList, which clears the only record of the stones marked last time.
  resetBonuses();
  _list = list;
  updateBonusList(_changedStones);
  if (_bonusType == BONUS_TYPE_NONE) updateLastStoneBomb(_changedStones);
}

void SwipeBonusController::updateBonusList(StoneList& changed) {
  _bonusList.clear();
  std::size_t first = 0;
  while (first < _list.size() && _list[first]->stoneType() == StoneType::SWIPE) ++first;
  if (first >= _list.size()) return;
  const StoneEffect* effect = _list[first]->effect();
  if (!StoneEffect::isBonus(effect) || effect == StoneEffect::SUPER) return;
  // Stones with an effect of their own keep it: in bonus, plain, bomb, plain, just the two plain
  // stones change. If none is plain, the type stays NONE and the last-stone bomb is tried.
  for (std::size_t k = first + 1; k < _list.size(); ++k) {
    GameStone* stone = _list[k];
    if (stone->effect() != StoneEffect::NONE) continue;
    stone->updateStoneEffect(effect);
    stone->mirrorComplete = true;
    _bonusList.push_back(stone->sharedFromThis<GameStone>());
    changed.push_back(stone);
    _bonusType = BONUS_TYPE_FIRST;
  }
}

void SwipeBonusController::updateLastStoneBomb(StoneList& changed) {
  if (_list.size() < 2) return;
  GameStone* last = _list.back();
  if (last->effect() != StoneEffect::NONE) return;
  last->updateStoneEffect(StoneEffect::BOMB);
  last->mirrorComplete = true;
  _bonusList.push_back(last->sharedFromThis<GameStone>());
  changed.push_back(last);
  _bonusType = BONUS_TYPE_LAST;
}

void SwipeBonusController::updateCombination(Combination& combination) {
  Combination::StoneList* stones = combination.stones();
  if (!stones) return;
  _appended.clear();
  updateBonuses(*stones);
  const StoneType* chainKind = nullptr;
  for (GameStone* stone : *stones)
    if (stone->stoneType()->regular) {
      chainKind = stone->stoneType();
      break;
    }
  bool head = true;
  bool firstSeen = false;
  for (GameStone* stone : *stones) {
    stone->destructibleSwipe = true;
    if (head && stone->stoneType() == StoneType::SWIPE) continue;
    head = false;
    const bool isFirst = !firstSeen;
    firstSeen = true;
    if (stone->effect() != StoneEffect::SUPER) continue;
    // Set before the bomb is built below, so a super stone at the end passes on the chain's kind.
    if (chainKind) stone->stoneType(chainKind);
    if (isFirst) stone->updateStoneEffect(StoneEffect::SUPER_BOMB);
  }
  if (_bonusType == BONUS_TYPE_FIRST || stones->empty()) return;
  GameStone* last = stones->back();
  // The marked bomb moves to the duplicate. A last stone with its own effect left the type at
  // NONE, so it keeps that effect and the duplicate is still added.
  if (_bonusType == BONUS_TYPE_LAST) last->updateStoneEffect(StoneEffect::NONE);
  auto bomb = std::make_shared<GameStone>(last->stoneType(), last->posX(), last->posY(), StoneEffect::BOMB);
  bomb->duplicate = true;
  bomb->setLevel(1);
  stones->push_back(bomb.get());
  _appended.push_back(std::move(bomb));
}

INJECT_EXTERNAL_CLASS(SwipeBonusController, "com.tramlo.vantrel.game.controllers.SwipeBonusController", nullptr,
                      nullptr)
    .ctor<>();

}  // namespace vantrel::game::controllers
