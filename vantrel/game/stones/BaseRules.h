#pragma once
#include <typeinfo>

#include "vantrel/game/GameStone.h"
#include "vantrel/game/stones/EmptyStoneInfo.h"
#include "vantrel/game/stones/RegularStoneInfo.h"

namespace vantrel::game::stones {

// isMovable and isDestroyed as the stone's rules answer them, for the walks
// over every stone of every fall step. Most places hold a regular stone or
// an empty place, whose rules are known here (the regular kind keeps the
// base tests, an empty place neither moves nor is destroyed): those are told
// by the class alone, without the rules' calls. Any other rules, a class
// derived from these included, are asked.
namespace baseRules {

inline bool regular(const std::type_info& rules) { return &rules == &typeid(RegularStoneInfo); }
inline bool empty(const std::type_info& rules) { return &rules == &typeid(EmptyStoneInfo); }

}  // namespace baseRules

// A rules object tests the stone it was made for (StoneInfoConstructor).
inline bool movable(const GameStone& stone) {
  const std::type_info& rules = typeid(*stone.getInfo());
  if (baseRules::regular(rules)) return stone.allowedMove && stone.notBlocked();
  if (baseRules::empty(rules)) return false;
  return stone.isMovable();
}

inline bool destroyed(const GameStone& stone) {
  const std::type_info& rules = typeid(*stone.getInfo());
  if (baseRules::regular(rules)) return stone.level() < 1;
  if (baseRules::empty(rules)) return false;
  return stone.isDestroyed();
}

}  // namespace vantrel::game::stones
