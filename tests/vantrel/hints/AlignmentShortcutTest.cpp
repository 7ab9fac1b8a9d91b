// Hint-paced games played twice from one seed: once as the game plays them,
// once with every trial move aligning the board copy afresh. Each analysis
// scores the same candidates alike and picks the same move, and the games
// end alike; the first run really takes copies as still in line and aligns
// only the cells a trial reached after it. (The test build also aligns each
// such copy in full and stops on a difference.)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/events/EventDispatcher.h"
#include "pollek/support/PlayedLevel.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/unitTest/CloneGameBuilder.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"

namespace hintstest {
namespace {

using namespace vantrel::game;
using unitTest::behaviorPatterns::HintsManager;

struct HintedRun {
  // Per finished analysis: every candidate's score, then the pick's checker.
  std::vector<std::vector<int>> analyses;
  std::vector<std::uint64_t> hashes;
  std::string text;
  int skipped = 0;
  int shortened = 0;
  int followed = 0;
  int betweenTrials = 0;
  // Per finished analysis: whether every candidate's trial took the copy as
  // in line, the first one too (the analysis aligned it in the cycle end).
  std::vector<bool> allSkipped;
};

HintedRun playByHints(int number, int seed, int moves, bool shortcuts) {
  HintedRun run;
  auto level = playtest::demoLevel(number);
  playtest::PlayedLevel played(*level, number, seed);
  HintsManager* hints = played.injector->getInstance<HintsManager>().get();
  unitTest::CloneGameBuilder* builder = hints->cloneGameBuilder().get();
  EXPECT_NE(builder, nullptr);
  if (builder == nullptr) return run;
  builder->useShortcuts(shortcuts);
  auto onDone = foundation::events::EventListener::lambda([&](foundation::events::Event&) {
    std::vector<int> scores;
    if (const auto* candidates = hints->getCombinations())
      for (const auto& candidate : *candidates) scores.push_back(candidate->priority);
    const auto best = hints->getBestCombination();
    const int trials = static_cast<int>(scores.size());
    scores.push_back(best ? best->checkerType : -1);
    run.analyses.push_back(std::move(scores));
    run.allSkipped.push_back(trials > 0 && builder->alignmentsSkipped() - run.skipped == trials);
    run.skipped = builder->alignmentsSkipped();
  });
  hints->dispatcher->addEventListener(HintsManager::COMBINATION_ANALIZE_COMPLETE, onDone);
  generators::RandomGenerator choice;
  choice.initSeed(number);
  played.settleDisplay({});
  for (int n = 0; n < moves && played.status() == 0; ++n) {
    if (!played.playHintMove(choice)) break;
    played.settleDisplay({});
  }
  hints->dispatcher->removeEventListener(HintsManager::COMBINATION_ANALIZE_COMPLETE, onDone);
  run.hashes = played.cascadeHashes;
  run.text = m3::HeadlessGame::replayText();
  run.skipped = builder->alignmentsSkipped();
  run.shortened = builder->alignmentsShortened();
  run.followed = builder->alignmentsFollowed();
  run.betweenTrials = builder->alignmentsBetweenTrials();
  return run;
}

// Plain, chests and painted cells, chests with ghosts and painted cells,
// platforms moving every move.
// The game the shortcuts played against the one with every copy aligned afresh.
void expectPlayedAlike(const HintedRun& fast, const HintedRun& full) {
  ASSERT_FALSE(full.analyses.empty());
  EXPECT_EQ(fast.analyses, full.analyses);
  EXPECT_EQ(fast.hashes, full.hashes);
  EXPECT_EQ(fast.text, full.text);
}

TEST(AlignmentShortcut, HintedGamesPlayAsWithEveryCopyAlignedAfresh) {
  int skipped = 0;
  int shortened = 0;
  int followed = 0;
  int betweenTrials = 0;
  int firstSkipped = 0;
  // Level 20's chests stand all game: its copy serves shortened alignments
  // only because chests do.
  int chestsShortened = 0;
  // Level 61's copy follows the cells its platforms carried.
  int platformsFollowed = 0;
  for (int number : {4, 20, 69, 61}) {
    SCOPED_TRACE("level " + std::to_string(number));
    const HintedRun fast = playByHints(number, 5, 4, true);
    const HintedRun full = playByHints(number, 5, 4, false);
    expectPlayedAlike(fast, full);
    if (HasFatalFailure()) return;
    EXPECT_EQ(full.skipped, 0);
    EXPECT_EQ(full.shortened, 0);
    EXPECT_EQ(full.followed, 0);
    EXPECT_EQ(full.betweenTrials, 0);
    skipped += fast.skipped;
    shortened += fast.shortened;
    if (number == 20) chestsShortened = fast.shortened;
    if (number == 61) platformsFollowed = fast.followed;
    followed += fast.followed;
    betweenTrials += fast.betweenTrials;
    firstSkipped += static_cast<int>(std::count(fast.allSkipped.begin(), fast.allSkipped.end(), true));
  }
  EXPECT_GT(skipped, 0);
  EXPECT_GT(shortened, 0);
  EXPECT_GT(followed, 0);
  EXPECT_GT(betweenTrials, 0);
  EXPECT_GT(firstSkipped, 0);
  EXPECT_GT(chestsShortened, 0);
  // Each of the four moves carries cells: every analysis start follows.
  EXPECT_GE(platformsFollowed, 4);
}

// Motion lines with their stone, columns, a climb: cells whose parts a move
// writes through other cells. The short alignments take those cells every
// time, so these copies serve them too, and the games play alike.
TEST(AlignmentShortcut, CopiesWithSharedPartsAlignOnlyWhatChangedAndPlayAlike) {
  for (int number : {29, 34, 66}) {
    SCOPED_TRACE("level " + std::to_string(number));
    const HintedRun fast = playByHints(number, 5, 4, true);
    const HintedRun full = playByHints(number, 5, 4, false);
    expectPlayedAlike(fast, full);
    if (HasFatalFailure()) return;
    EXPECT_GT(fast.shortened, 0);
    EXPECT_GT(fast.followed, 0);
  }
}

}  // namespace
}  // namespace hintstest
