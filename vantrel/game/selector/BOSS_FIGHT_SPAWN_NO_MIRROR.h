#pragma once
#include <optional>

#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// As BOSS_FIGHT_SPAWN, but away from mirrors and ink and only on stones with no blocker
// layer at all.
class BOSS_FIGHT_SPAWN_NO_MIRROR : public IStoneSelector {
 public:
  constexpr explicit BOSS_FIGHT_SPAWN_NO_MIRROR(std::optional<bool> columnSelect = false)
      : _columnSelect(columnSelect.value_or(false)) {}
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }

 private:
  bool _columnSelect;
};

}  // namespace vantrel::game::selector
