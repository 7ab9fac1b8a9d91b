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
// The class is looked up once, for walks that ask both; other rules are
// asked only when their answer is asked for.
class Rules {
 public:
  // The stone keeps its rules' class (GameStone::hasRegularRules).
  explicit Rules(const GameStone& stone) : _regular(stone.hasRegularRules()), _empty(stone.hasEmptyRules()) {}
  [[gnu::always_inline]] bool movable(const GameStone& stone) const {
    if (_regular) return stone.allowedMove && stone.notBlocked();
    return !_empty && stone.isMovable();
  }
  bool destroyed(const GameStone& stone) const {
    if (_regular) return stone.level() < 1;
    return !_empty && stone.isDestroyed();
  }
  // Both answers come from the class and the stone's fields: the rules keep
  // no state of their own that they read.
  bool byClass() const { return _regular || _empty; }

 private:
  bool _regular;
  bool _empty;
};

inline bool movable(const GameStone& stone) { return Rules(stone).movable(stone); }

inline bool destroyed(const GameStone& stone) { return Rules(stone).destroyed(stone); }

}  // namespace vantrel::game::stones
