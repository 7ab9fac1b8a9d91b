/*
 * Provides one shared selector; constinit has it ready before other static initializers could use
 * it.
 */
#include "vantrel/game/selector/MOVABLE.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::selector {

namespace {
constinit MOVABLE shared;
}

MOVABLE* const MOVABLE::instance = &shared;

bool MOVABLE::check(GameCell*, GameStone* stone) { return stone && stone->isMovable(); }

}  // namespace vantrel::game::selector
