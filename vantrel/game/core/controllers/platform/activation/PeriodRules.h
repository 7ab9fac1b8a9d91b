#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::game {
class LevelCounter;
}

namespace vantrel::game::core::controllers::platform::activation {

// The period arithmetic the platform and swap-block periodical checkers share.
class PeriodRules {
 public:
  // `name` + `key` in a buffer kept per thread: a counter's name is looked up
  // every move, and most are longer than a short string holds. Valid until
  // the next call.
  static std::string_view counterName(std::string_view name, std::string_view key);
  // Makes the process's one text of each `name` + key when the object is set
  // up: the counter interns a key the first time it is written, and these
  // end in a number drawn per object, new to the process on every board.
  static void internNames(std::initializer_list<std::string_view> names, std::string_view key);
  // Moves made by both sides since the counter `periodName` + key was set.
  static int elapsed(const LevelCounter& counter, std::string_view periodName, std::string_view key);
  // The entry of `periods` for the moves counted under `name` + key, used in
  // turn; 0 for an empty list.
  static int getPeriod(const LevelCounter& counter, std::string_view name, std::string_view key,
                       const std::vector<int>& periods);
  // Whether the step from `index` to `index` + 1 of a back-and-forth walk over
  // `length` positions goes backward. A path of fewer than two positions has
  // no way back and never goes backward.
  static bool isBackward(int typeMove, bool hasBackwardPeriod, int index, int length);
};

}  // namespace vantrel::game::core::controllers::platform::activation
