#pragma once
#include <optional>
#include <unordered_map>
#include <utility>

#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game {
class StoneEffect;
class StoneType;
}  // namespace vantrel::game

namespace vantrel::game::selector {

// Stones of a kind with one of the given effects (any effect without a set), optionally
// only marked ones.
class BY_STONE_TYPE_EFFECTS : public IStoneSelector {
 public:
  BY_STONE_TYPE_EFFECTS(const StoneType* stoneType, std::optional<std::unordered_map<const StoneEffect*, bool>> effects,
                        bool mark)
      : _stoneType(stoneType), _effects(std::move(effects)), _mark(mark) {}
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }

 private:
  const StoneType* _stoneType;
  std::optional<std::unordered_map<const StoneEffect*, bool>> _effects;
  bool _mark;
};

}  // namespace vantrel::game::selector
