#pragma once
#include <string>
#include <vector>

namespace vantrel::game {
class LevelCounter;
}

namespace vantrel::game::core::controllers::platform::activation {

// The period arithmetic the platform and swap-block periodical checkers share.
class PeriodRules {
 public:
  // Moves made by both sides since the counter `periodName` + key was set.
  static int elapsed(const LevelCounter& counter, const std::string& periodName, const std::string& key);
  // The entry of `periods` for the moves counted under `name` + key, used in
  // turn; 0 for an empty list.
  static int getPeriod(const LevelCounter& counter, const std::string& name, const std::string& key,
                       const std::vector<int>& periods);
  // Whether the step from `index` to `index` + 1 of a back-and-forth walk over
  // `length` positions goes backward. A path of fewer than two positions has
  // no way back and never goes backward.
  static bool isBackward(int typeMove, bool hasBackwardPeriod, int index, int length);
};

}  // namespace vantrel::game::core::controllers::platform::activation
