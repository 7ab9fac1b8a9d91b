// Posters: placement at set-up, hits as the ice breaks and the explosion.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vantrel/components/LogCapture.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/controllers/PosterController.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/timeline/actions/ExplodePosterAction.h"
#include "vantrel/mechanics/MechanicsLevel.h"

namespace {

using namespace mechanicstest;
using controllers::PosterController;

// An 8 x 6 board under ice with poster candidates at the given top-left cells.
struct Posters : MechanicsLevel {
  // A goal above 0 becomes one poster requirement with that count, and a goal of 0 leaves the
  // requirement list empty. The lambda keeps its own copy of limits and hands it to the level
  // source as postersLimit.
  Posters(std::vector<std::pair<std::pair<int, int>, const char*>> candidates, int goal,
          std::map<std::string, std::int32_t, std::less<>> limits = {})
      : MechanicsLevel({"????????", "????????", "????????", "????????", "????????", "????????"},
                       cells(candidates),
                       goal > 0 ? std::vector<Value>{Value::map({{"type", "poster"}, {"count", goal}})}
                                : std::vector<Value>{},
                       [limits](vantrel::FieldBuilderDO&, LevelSource& source) { source.postersLimit = limits; }) {}
  // Static because the constructor calls it while the base is still being initialised, before
  // there is a complete object to call it on. It returns all 48 cells, each with one layer of ice,
  // and adds the poster key only where a candidate's top-left corner lies. The ice matters for the
  // numbers below: a poster's health is the sum over the cells it covers.
  static std::vector<CellKeys> cells(const std::vector<std::pair<std::pair<int, int>, const char*>>& candidates) {
    std::vector<CellKeys> out;
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 6; ++y) {
        Value keys = Value::map({{"ice", 1}});
        for (const auto& [at, size] : candidates)
          if (at.first == x && at.second == y) keys.set("poster", size);
        out.push_back({x, y, keys});
      }
    return out;
  }
  PosterController& posters() { return *get<PosterController>(); }
  // Gives -1 when the level has no requirement, which keeps that case apart from a goal that was
  // repaired down to 0.
  int goalCount() { return wiring.input->requirements.empty() ? -1 : wiring.input->requirements[0]->getCount(); }
};

// Each candidate is two columns wide and three rows high. Columns 0-1 and 1-2 overlap, as do 3-4
// and 4-5, while 6-7 stands free. Whatever order they are tried in, exactly three fit: one of the
// first pair, one of the second pair and the last. The tables below rely on that three.
const std::vector<std::pair<std::pair<int, int>, const char*>> FIVE = {
    {{0, 0}, "poster2x3"}, {{1, 0}, "poster2x3"}, {{3, 0}, "poster2x3"}, {{4, 0}, "poster2x3"}, {{6, 0}, "poster2x3"}};

TEST(PostersTest, PlacementTable) {
  // tries and warnings are counts of log lines, and warnings adds up two different messages, so 2
  // does not tell how they are divided.
  struct Case {
    const char* name;
    int goal;
    std::map<std::string, std::int32_t, std::less<>> limits;
    int placed;
    int goalAfter;
    int tries;
    int warnings;
  };
  // The goal always ends equal to what was placed when too few posters fit: 3 drops to 1 under the
  // limit, 3 drops to 0 when the only limit names another size, and 4 drops to 3 when the board is
  // full. Both limited rows give up after a single try; only the row without limits uses all ten.
  const Case cases[] = {
      {"free placement skips the overlapping ones", 3, {}, 3, 3, 1, 0},
      {"a limit below the goal places one and repairs the goal", 3, {{"poster2x3", 1}}, 1, 1, 1, 2},
      {"a size without a limit is never placed under limits", 3, {{"poster1x2", 5}}, 0, 0, 1, 2},
      {"more than fit: ten tries, then the goal is repaired", 4, {}, 3, 3, 10, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to be created before the level, because placement runs and logs while the level is being
    // built.
    LogCapture log;
    Posters level(FIVE, c.goal, c.limits);
    EXPECT_EQ(static_cast<int>(level.posters().allPosters().size()), c.placed);
    EXPECT_EQ(level.goalCount(), c.goalAfter);
    EXPECT_EQ(log.count("Try create posters. Iteration"), c.tries);
    EXPECT_EQ(log.count("Please fix this level.") + log.count("Fixing requirement to prevent deadlock"), c.warnings);
    const auto& placed = level.posters().allPosters();
    for (const auto& poster : placed) {
      // The list passed in also holds the poster itself, so the check only works as long as a
      // poster does not count as overlapping itself.
      EXPECT_FALSE(PosterController::isObjectOverlappingObjectsInVector(*poster, placed));
      // Two by three cells with one layer of ice each.
      EXPECT_EQ(poster->health(), 6);
    }
    // A candidate stays on its cell only when that cell is under a placed
    // poster; the others are taken off.
    for (const auto& [at, size] : FIVE) {
      GameCell* corner = level.field->getCell(at.first, at.second);
      // Checked in one direction only. With a poster placed at column 0, the candidate at column 1
      // lies under it and may stay; with one placed at column 1, column 0 is uncovered and its
      // candidate has to be gone.
      if (corner->poster) {
        EXPECT_TRUE(corner->activePoster) << at.first;
      }
    }
  }
}

TEST(PostersTest, WithoutAGoalNothingIsPlaced) {
  // Without a requirement the candidates are not even cleared from their cells, unlike in a level
  // where placement ran.
  Posters level(FIVE, 0);
  EXPECT_TRUE(level.posters().allPosters().empty());
  for (const auto& [at, size] : FIVE) EXPECT_TRUE(level.field->getCell(at.first, at.second)->poster);
}

TEST(PostersTest, PlacementFollowsTheSeed) {
  // The fixture's seed is fixed: two builds place the same posters.
  auto placedAt = [] {
    // The columns are joined in list order, so the comparison covers the order of placement as
    // well as the choice. Rows are left out because the candidates all start at row 0.
    Posters level(FIVE, 3);
    std::string out;
    for (const auto& poster : level.posters().allPosters())
      out += std::to_string(poster->cellTopLeft()->posX()) + " ";
    return out;
  };
  EXPECT_EQ(placedAt(), placedAt());
}

TEST(PostersTest, HitsCountOnceAndTheCleanedPosterExplodes) {
  // One column by two rows, so the poster starts with health 2, one for the top cell and one for
  // the bottom.
  Posters level({{{0, 0}, "poster1x2"}}, 1);
  auto& posters = level.posters();
  ASSERT_EQ(posters.allPosters().size(), 1u);
  const auto poster = posters.allPosters()[0];
  GameCell* top = level.field->getCell(0, 0);
  GameCell* bottom = level.field->getCell(0, 1);
  posters.hitPostersAtCell(top);
  // The second hit on the same cell takes nothing: 2 goes to 1 and stays there.
  posters.hitPostersAtCell(top);
  EXPECT_EQ(poster->health(), 1);
  // The boss puts ice back: the cell counts again.
  posters.spawnBlockerToCell(top);
  EXPECT_EQ(poster->health(), 2);
  posters.hitPostersAtCell(top);
  posters.hitPostersAtCell(bottom);
  EXPECT_EQ(poster->health(), 0);
  EXPECT_EQ(posters.getNumCleanedPoster(), 1);
  EXPECT_EQ(posters.getCountDirtyPosters(), 0);
  EXPECT_DOUBLE_EQ(posters.getCompletionProgress(), 1.0);
  // Once health is 0 the poster is finished: neither another hit nor new ice may change it, or it
  // could be cleaned and counted twice.
  posters.hitPostersAtCell(bottom);
  posters.spawnBlockerToCell(bottom);
  EXPECT_EQ(poster->health(), 0);
  // 0.4 s after the last hit the poster explodes and is counted.
  level.frames(39);
  EXPECT_EQ(level.counter->getValue("poster"), 0);
  // The 39 frames stop just short of the delay and these two go past it, so the explosion is
  // pinned to a narrow window.
  level.frames(2);
  EXPECT_EQ(level.counter->getValue("poster"), 1);
  EXPECT_FALSE(top->activePoster);
  posters.removeDeadObjects();
  EXPECT_TRUE(posters.allPosters().empty());
}

// A poster whose hit cells hold only flowers explodes nothing, but is still
// taken off, counted and reported.
TEST(PostersTest, OnlyFlowersUnderACleanedPoster) {
  Posters level({{{0, 0}, "poster1x2"}}, 1);
  const auto poster = level.posters().allPosters()[0];
  for (int y = 0; y < 2; ++y) {
    // The stone turns into a flower before its cell is hit, so that both cells hold flowers by the
    // time the poster is cleaned.
    level.stone(0, y)->stoneType(StoneType::FLOWER);
    level.posters().hitPostersAtCell(level.field->getCell(0, y));
  }
  int removed = 0;
  auto listener = foundation::events::EventListener::lambda([&](foundation::events::Event&) { ++removed; });
  level.wiring.dispatcher->addEventListener("remove_poster", listener);
  // This action is never put on the timeline. It is only asked for its combination; the removal
  // counted below comes from the explosion the controller started after the last hit.
  auto action = std::make_shared<timeline::actions::ExplodePosterAction>(poster);
  EXPECT_EQ(action->createDestroyPosterCombination(*poster), nullptr);
  level.frames(60);
  // The listener captures the local counter by reference, so it is taken off before the test ends.
  level.wiring.dispatcher->removeEventListener("remove_poster", listener);
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(level.counter->getValue("poster"), 1);
  EXPECT_EQ(level.stone(0, 0)->stoneType(), StoneType::FLOWER);
  EXPECT_EQ(level.stone(0, 1)->stoneType(), StoneType::FLOWER);
}

TEST(PostersTest, UnknownSizesAreLoggedAndSkipped) {
  LogCapture log;
  // The goal of 1 can still be met by the valid candidate, so the bad size must not stop the
  // placement of the others.
  Posters level({{{0, 0}, "poster9x9"}, {{2, 0}, "poster1x2"}}, 1);
  EXPECT_GE(log.count("[ERROR] invalid value"), 1);
  EXPECT_EQ(level.posters().allPosters().size(), 1u);
}

}  // namespace
