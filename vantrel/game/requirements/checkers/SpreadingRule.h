#pragma once
#include <cstdint>
#include <string>

namespace vantrel::game {
class LevelCounter;
}

namespace vantrel::game::requirements {
class LevelRequirement;
}

namespace vantrel::game::requirements::checkers {

// Goals on elements that the board mechanics spread: `left` counts what is on
// the board, `left` + "_destroy" what was destroyed.
class SpreadingRule {
 public:
  explicit SpreadingRule(std::string left, bool opponentProgressByLeft = false);

  const std::string& left() const { return _left; }
  const std::string& destroyed() const { return _destroyed; }

  std::int32_t count(const LevelRequirement& requirement, const LevelCounter& counter, bool opponentLevel) const;
  bool isComplete(const LevelRequirement& requirement, const LevelCounter& counter, bool forModeTrigger,
                  bool opponentLevel) const;
  double progress(const LevelRequirement& requirement, const LevelCounter& counter, bool opponentLevel) const;

 private:
  std::string _left;
  std::string _destroyed;
  bool _opponentProgressByLeft;
};

}  // namespace vantrel::game::requirements::checkers
