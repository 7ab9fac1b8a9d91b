/*
 * Binds one stone to a slot lookup, so that each flower can be asked about that stone's colour.
 */
#pragma once
#include <memory>
#include <utility>

#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

class IFlowerColorSlots;

// Flowers that still want the colour of the given stone.
class FLOWER_STONES_BY_TYPE : public IStoneSelector {
 public:
  FLOWER_STONES_BY_TYPE(std::shared_ptr<GameStone> gameStone, IFlowerColorSlots* flowers)
      : _gameStone(std::move(gameStone)), _flowers(flowers) {}
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
  std::uint64_t neededTraits() const override;

 private:
  // Shared ownership keeps the stone alive as long as the selector.
  std::shared_ptr<GameStone> _gameStone;
  // Not owned: if not null, it must stay alive for as long as check is called.
  IFlowerColorSlots* _flowers;
};

}  // namespace vantrel::game::selector
