#pragma once
#include <cstdint>
#include <optional>

#include "vantrel/game/selector/IStoneGoalCheckers.h"
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game {
class StoneType;
}

namespace vantrel::game::selector {

// Destructible stones, ghosts aside, whose kind still has an open goal. The
// goal table is chosen once: the opponent's when built for its turn.
class GEM_COLLECT : public IStoneSelector {
 public:
  GEM_COLLECT(IStoneGoalCheckers* completeController, IStoneGoalCheckers* bossAIController,
              std::optional<bool> player = std::nullopt)
      : _cheskers(player.has_value() && !*player && bossAIController ? bossAIController : completeController) {}
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
  // The kinds among those shown whose goal is open (ghosts aside).
  std::uint64_t neededTraitsAmong(std::uint64_t shown) override;

 private:
  bool kindActive(const StoneType* type);
  IStoneGoalCheckers* _cheskers;
  // The goals' answers by kind id, a bit each (asked, and yes): a list
  // lives for one pick, over which no goal changes, and its walk asks the
  // same few kinds for every stone on the board.
  std::uint64_t _asked = 0;
  std::uint64_t _active = 0;
};

}  // namespace vantrel::game::selector
