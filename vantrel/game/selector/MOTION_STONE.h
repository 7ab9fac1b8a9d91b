#pragma once
#include <optional>
#include <unordered_map>
#include <utility>

#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game {
class StoneEffect;
}  // namespace vantrel::game

namespace vantrel::game::selector {

// Motion stones, only those whose effect the map sets to true when one is given.
class MOTION_STONE : public IStoneSelector {
 public:
  explicit MOTION_STONE(std::optional<std::unordered_map<const StoneEffect*, bool>> effects = std::nullopt)
      : _effects(std::move(effects)) {}
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
  // The kind and effect alone: asked before the stone's liveness.
  bool ownFlagsOnly() const override { return true; }

 private:
  std::optional<std::unordered_map<const StoneEffect*, bool>> _effects;
};

}  // namespace vantrel::game::selector
