#pragma once

#include "foundation/Object.h"

namespace vantrel::game {
class StoneType;
class StoneEffect;
}  // namespace vantrel::game

namespace vantrel::game::data {

// The saved kind, effect, mark and level of a stone while stones are
// shuffled or refilled.
class GameStoneShuffleData : public foundation::Object {
 public:
  GameStoneShuffleData(const StoneType* stoneType, const StoneEffect* effect, bool mark, int level)
      : stoneType(stoneType), effect(effect), mark(mark), level(level) {}

  const StoneType* stoneType;
  const StoneEffect* effect;
  bool mark;
  int level;
};

}  // namespace vantrel::game::data
