#pragma once
#include <string_view>

namespace vantrel::game::selector {

// One side's goals per stone kind, as GEM_COLLECT reads them: the level's
// goals for the player, the opponent's own goals on its turn.
class IStoneGoalCheckers {
 public:
  virtual ~IStoneGoalCheckers() = default;
  // True when the table holds a goal for that stone kind id that is not complete.
  virtual bool stoneActive(std::string_view stoneType) = 0;
};

}  // namespace vantrel::game::selector
