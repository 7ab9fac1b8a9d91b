#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::game {
class LevelCounter;
}

namespace vantrel::game::requirements {
class LevelRequirement;
}

namespace vantrel::game::requirements::checkers {

// The judgement most checkers share: one counter value against the goal's
// count (with its added count).
class CounterRule {
 public:
  static std::int32_t count(const LevelCounter& counter, std::string_view key);
  // The counter named by a goal's optional name (none: the empty key),
  // read without copying the name.
  static std::int32_t countNamed(const LevelCounter& counter, const std::optional<std::string>& key) {
    return count(counter, key ? std::string_view(*key) : std::string_view(""));
  }
  static bool isComplete(const LevelRequirement& requirement, std::int32_t count);
  // 1 for a goal of no count; capped at 1 unless told otherwise.
  static double progress(const LevelRequirement& requirement, std::int32_t count, bool capped = true);
};

}  // namespace vantrel::game::requirements::checkers
