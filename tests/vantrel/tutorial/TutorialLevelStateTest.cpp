/*
 * Checks for which player records checkOpenBooster(), called on a state of level 5, shows a
 * booster as newly opened. The wand becomes available at level 4, so the effect is due only if
 * level 4 has a completed count of 1 and level 5 has a record that is not completed.
 * NotingLevelState overrides addOpenEffect() and collects the names that the check passes to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/misc/JsonCodec.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/tutorial/TutorialLevelState.h"

namespace {

using namespace vantrel;

// Notes the boosters whose opening it would show.
class NotingLevelState : public tutorial::TutorialLevelState {
 public:
  using TutorialLevelState::TutorialLevelState;
  void addOpenEffect(const std::string& booster) override { opened.push_back(booster); }
  std::vector<std::string> opened;
};

struct OpenBoosterCase {
  const char* name;
  const char* levels;
  std::vector<std::string> opened;
};

TEST(TutorialLevelStateTest, TheBoosterThatTheLevelBeforeUnlockedOpensOnce) {
  auto* repository = domain::M3Repository::getInstance();
  repository->setGameConfig(misc::JsonCodec::jsonDecode(
      R"({"locations":[{"location":1,"levelBegin":1,"levelEnd":10,"exist":true}],"boostersAvailability":{"wand":"4"}})"));
  const OpenBoosterCase cases[] = {
      {"first completion of level 4", R"([{"level":4,"completed":1},{"level":5}])", {"wand"}},
      {"level 5 completed already", R"([{"level":4,"completed":1},{"level":5,"completed":1}])", {}},
      {"level 4 replayed", R"([{"level":4,"completed":2},{"level":5}])", {}},
      {"level 4 not completed", R"([{"level":4},{"level":5}])", {}},
      // No record of level 5: whether it was completed is unknown, so no effect.
      {"no record of this level", R"([{"level":4,"completed":1}])", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    repository->setUser(misc::JsonCodec::jsonDecode(std::string(R"({"id":1,"levels":)") + c.levels + "}"));
    // Made after setUser() in each turn, so that no earlier player's records are behind the state.
    NotingLevelState state(5, nullptr);
    state.checkOpenBooster();
    EXPECT_EQ(state.opened, c.opened);
  }
}

}  // namespace
