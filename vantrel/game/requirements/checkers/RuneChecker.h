#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>
#include <string>
#include <string_view>

#include "foundation/Object.h"
#include "vantrel/game/requirements/IRequirementChecker.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::requirements::checkers {

// Runes brought down. On a trial board a stone on the fall path below a rune
// of the goal's kind serves the goal too: clearing it brings the rune down.
class RuneChecker : public foundation::Object, public IRequirementChecker {
 public:
  static constexpr int STONES_TO_CHECK = 18;

  RuneChecker();
  ~RuneChecker() override;

  std::string requirementType() const override;
  bool isComplete(const LevelRequirement& requirement, const LevelCounter& counter,
                  bool forModeTrigger = false) override;
  double progress(const LevelRequirement& requirement, const LevelCounter& counter) override;
  std::string subType(const LevelRequirement& requirement) override;
  bool isStoneGoal(const LevelRequirement& requirement, GameField& field, const GameStone& stone,
                   bool unitTest = false) override;
  bool goalCounterKey(const LevelRequirement& requirement, std::string_view key) override;
  std::int32_t count(const LevelRequirement& requirement, const LevelCounter& counter) override;
  void reset() override;
  bool judgedByKeys(const LevelRequirement& requirement, std::vector<std::string_view>& keys) const override;

 private:
  // Per rune kind, the cells (x to ys) on the fall paths below its runes.
  std::map<std::string, std::map<int, std::set<int>>, std::less<>> _stones;
  std::vector<std::shared_ptr<GameStone>> runes;
};

}  // namespace vantrel::game::requirements::checkers
