/*
 * Hands the next stone to a selector shared by all instances and returns its verdict; null is
 * passed on too, and the selector is built on first use.
 */
#include "vantrel/game/directionRules/RULE_DESTRUCTIBLE.h"

#include "vantrel/game/selector/DESTRUCTIBLE.h"

namespace vantrel::game::directionRules {

selector::DESTRUCTIBLE* RULE_DESTRUCTIBLE::checker() {
  static selector::DESTRUCTIBLE shared;
  return &shared;
}

bool RULE_DESTRUCTIBLE::check(GameStone*, GameStone* nextStone, const StoneType*) {
  return checker()->checkStone(nextStone);
}

}  // namespace vantrel::game::directionRules
