/*
 * Adds excluded kinds to the shuffle rules and owns its map, so the caller's may change or go
 * after construction.
 */
#pragma once
#include <unordered_map>
#include <utility>

#include "vantrel/game/selector/SHUFFLE_STONES.h"

namespace vantrel::game {
class StoneType;
}  // namespace vantrel::game

namespace vantrel::game::selector {

// As SHUFFLE_STONES, of a kind not excluded.
class START_BOOSTERS_STONES : public SHUFFLE_STONES {
 public:
  explicit START_BOOSTERS_STONES(std::unordered_map<const StoneType*, bool> reqStoneTypes)
      : _reqStoneTypes(std::move(reqStoneTypes)) {}
  bool check(GameCell* cell, GameStone* stone) override;

 private:
  // Keyed by kind address; the bool is not read.
  std::unordered_map<const StoneType*, bool> _reqStoneTypes;
};

}  // namespace vantrel::game::selector
