#pragma once
#include <optional>
#include <unordered_map>
#include <utility>

#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game {
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::selector {

// Movable climb stones not locked in a match and not in the ignore set.
class CLIMB_STONE_MOVABLE : public IStoneSelector {
 public:
  explicit CLIMB_STONE_MOVABLE(std::optional<std::unordered_map<const GameStone*, bool>> ignore = std::nullopt)
      : _ignore(std::move(ignore)) {}
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
  bool acceptsNothingNow() const override;

 private:
  std::optional<std::unordered_map<const GameStone*, bool>> _ignore;
};

}  // namespace vantrel::game::selector
