#pragma once
#include <utility>
#include <vector>

#include "vantrel/game/stones/StoneInfo.h"

namespace vantrel::game::stones {

// Picks the rules class of a stone: by its effect when the effect has one,
// else by its kind. The tables are indexed by the effect's and the kind's
// number, so the lookup on every kind or effect change is two array reads.
class StoneInfoConstructor {
 public:
  using Factory = StoneInfoPtr (*)();

  // The stone's current rules when kind and raw effect are unchanged (no
  // effect and NONE differ); otherwise new rules bound to the stone.
  // Throws ArgumentError for a kind without rules (REGULAR_ANY, null).
  static StoneInfoPtr create(GameStone* stone, const StoneType* stoneType, const StoneEffect* effect);
  // Regular rules held by their stone alone, for a kind and effect that take
  // regular rules, take them in place; false, with nothing changed, else.
  static bool retypeInPlace(GameStone* stone, const StoneType* stoneType, const StoneEffect* effect);

  // The effects and kinds that have a rules class of their own.
  static const std::vector<std::pair<const StoneEffect*, Factory>>& effectsMap();
  static const std::vector<std::pair<const StoneType*, Factory>>& typesMap();

  // Null when the effect or kind has no entry.
  static Factory effectFactory(const StoneEffect* effect);
  static Factory typeFactory(const StoneType* stoneType);
};

}  // namespace vantrel::game::stones
