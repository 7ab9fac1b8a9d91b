#pragma once
#include <typeinfo>

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/SwapblockDataContainer.h"
#include "vantrel/game/stones/BaseRules.h"
#include "vantrel/game/stones/RegularStoneInfo.h"

// The searches' questions to a stone, answered from its fields where the
// classes involved are known not to change the answer, so that the usual
// stone costs no virtual call. Anything else asks its objects.
namespace vantrel::game::stones {

// The rules of a plain GameStone when they are the regular ones and not
// waiting as a delayed explosion; null otherwise. Neither class overrides
// what the searches ask (canMatch, isAmber, isSand; isDestroyed, isMovable,
// getEffect, relativeStoneType), so the answers can be read from the
// fields.
// typeid(object) == typeid(Class), by the address first: the names are
// compared only for another class (or a second copy of the same one).
template <class Class, class T>
inline bool exactly(const T& object) {
  const std::type_info& own = typeid(object);
  return &own == &typeid(Class) || own == typeid(Class);
}

inline const RegularStoneInfo* regularRules(const GameStone& stone) {
  if (!exactly<GameStone>(stone)) return nullptr;
  if (!stone.hasRegularRules()) return nullptr;
  const auto* rules = static_cast<const RegularStoneInfo*>(stone.getInfo());
  return rules->delayed() ? nullptr : rules;
}

// isMovable and isDestroyed: stones::movable and stones::destroyed
// (BaseRules.h).

// GameStone::canMatch; `type` is the stone's relative type.
inline bool canMatchFast(const GameStone& stone, const StoneType* type) {
  if (!regularRules(stone)) return stone.canMatch();
  return type->canMatch && stone.amberLevel <= 0 && stone.sandLevel <= 0 && stone.inkElementLevel < 2;
}

// GameCell::hasSwapblocks without its call; most cells hold none.
inline bool holdsSwapblocks(const GameCell& cell) { return cell.swapblocks && cell.swapblocks->hasSwapblocks(); }

}  // namespace vantrel::game::stones
