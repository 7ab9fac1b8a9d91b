#pragma once
#include <memory>
#include <utility>

#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game {
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::selector {

// Movable bonus stones (or any movable stone when the swapped partner is a bonus) on
// cells of the mover's own colour.
class BONUS_COLORS_FOR_SQUARE : public IStoneSelector {
 public:
  BONUS_COLORS_FOR_SQUARE(bool player, std::shared_ptr<GameStone> otherStone = nullptr)
      : _player(player), _otherStone(std::move(otherStone)) {}
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }

 private:
  bool _player;
  std::shared_ptr<GameStone> _otherStone;
};

}  // namespace vantrel::game::selector
