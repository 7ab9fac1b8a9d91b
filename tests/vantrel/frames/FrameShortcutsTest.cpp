// Every demo level played frame by frame twice from the same seed: once as
// the game plays them, once with the fall step's shortcuts off, so that every
// step walks the board and searches. The boards after every frame, the
// frames, the results and the replay texts are the same; and whenever no
// landing flag is set in the process, no stone on the board has one. The
// second run also leaves out the steps and looks that lean on the
// timeline's change count; whenever the landing look would be left out, a
// walk of the board finds no landed stone either. After every frame the
// landed stones read from the flags are those a walk of the board finds. Stones a search would
// only mark as resting stay where they are in the full search.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pollek/support/PlayedLevel.h"
#include "tests/vantrel/frames/SeededLevel.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/LandingFlag.h"
#include "vantrel/game/StepStonePathFinder.h"
#include "vantrel/game/controllers/CombinationsCleanController.h"
#include "vantrel/game/controllers/CycleEndController.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/selector/SelectType.h"

namespace {

using namespace playtest;

struct Played {
  std::vector<std::uint64_t> boards;
  std::string replay;
  int status = 0;
  int quietSteps = 0;
  int skippedSearches = 0;
  int repeatedSteps = 0;
  int skippedLooks = 0;
  int restingSkipped = 0;
  int restingMoved = 0;
  int restOnlySteps = 0;
  int placedListings = 0;
  int keptWalks = 0;
  int keptColumns = 0;
  int keptPrimaryWays = 0;
  int updatedPrimaryWays = 0;
  int keptRestTests = 0;
  int markedColumns = 0;
  int quietSearchesLeftOut = 0;
  int uncountedRepeats = 0;
};

bool landedStoneOnBoard(const GameField& field) {
  const FieldTable* table = field.table();
  for (int x = 0; x < table->width(); ++x)
    for (int y = 0; y < table->height(); ++y) {
      const GameCell* cell = table->getCell(x, y);
      if (cell && cell->getStone() && cell->getStone()->lastStepMove) return true;
    }
  return false;
}

Played play(const vantrel::DataSources& level, int number, int seed, bool shortcuts, int moves) {
  Played run;
  PlayedLevel game(level, number, seed);
  auto* finder = dynamic_cast<StepStonePathFinder*>(game.factory->fallController);
  EXPECT_NE(finder, nullptr);
  if (!finder) return run;
  finder->useShortcuts(shortcuts);
  auto* clean = game.timeline->cleanController;
  EXPECT_NE(clean, nullptr);
  if (!clean) return run;
  clean->useChangeCount(shortcuts);
  // Every frame walks the list, so that the repeated steps and left-out
  // looks are met here (QuietFramesTest plays the frames passed over).
  game.timeline->passQuietFrames(false);
  FieldTable::StoneList landed;
  FieldTable::StoneList walked;
  generators::RandomGenerator choice;
  choice.initSeed(seed);
  auto frames = [&] {
    game.stepEach([&] {
      run.boards.push_back(game.hash());
      if (LandingFlag::setCount() == 0) {
        EXPECT_FALSE(landedStoneOnBoard(*game.field)) << "frame " << run.boards.size();
      }
      landed.clear();
      game.field->table()->selectLanded(selector::SelectType::ACTIVE_FIELD, landed);
      if (clean->knowsNoneLanded()) {
        EXPECT_TRUE(landed.empty()) << "frame " << run.boards.size();
      }
      walked.clear();
      game.field->table()->selectLandedByWalk(selector::SelectType::ACTIVE_FIELD, walked);
      EXPECT_EQ(landed, walked) << "frame " << run.boards.size();
    });
  };
  frames();
  for (int m = 0; m < moves && game.status() == 0 && game.playRandomMove(choice); ++m) frames();
  run.replay = PlayedLevel::replayText();
  run.status = game.status();
  run.quietSteps = finder->quietSteps();
  run.skippedSearches = finder->skippedSearches();
  run.repeatedSteps = finder->repeatedSteps();
  run.skippedLooks = clean->skippedLooks();
  run.restingSkipped = finder->restingSkipped();
  run.restingMoved = finder->restingMoved();
  run.restOnlySteps = finder->restOnlySteps();
  run.placedListings = finder->placedListings();
  run.keptWalks = finder->keptWalks();
  run.keptColumns = finder->keptColumns();
  run.keptPrimaryWays = finder->keptPrimaryWays();
  run.updatedPrimaryWays = finder->updatedPrimaryWays();
  run.keptRestTests = finder->keptRestTests();
  run.markedColumns = finder->markedColumns();
  run.quietSearchesLeftOut = finder->quietSearchesLeftOut();
  run.uncountedRepeats = finder->uncountedRepeats();
  return run;
}

TEST(FrameShortcuts, EveryFrameIsTheSameWithoutThem) {
  int quiet = 0;
  int skipped = 0;
  int repeated = 0;
  int looks = 0;
  int resting = 0;
  int restOnly = 0;
  int placed = 0;
  int kept = 0;
  int columns = 0;
  int keptPrimary = 0;
  int updatedPrimary = 0;
  int keptRest = 0;
  int marked = 0;
  int leftOut = 0;
  int uncounted = 0;
  const long fromFlags = FieldTable::landedFromFlags();
  // Every demo level; a second seed on plain 9x9, chests and colours, ghosts
  // and glass, ink, chests with ghosts.
  for (int number : demoLevelNumbers()) {
    const auto level = demoLevel(number);
    const bool twice = number == 6 || number == 20 || number == 28 || number == 47 || number == 69;
    for (int seed = 1; seed <= (twice ? 2 : 1); ++seed) {
      SCOPED_TRACE("level " + std::to_string(number) + " seed " + std::to_string(seed));
      const Played fast = play(*level, number, seed, true, 6);
      const Played full = play(*level, number, seed, false, 6);
      ASSERT_EQ(fast.boards.size(), full.boards.size());
      for (std::size_t n = 0; n < fast.boards.size(); ++n) ASSERT_EQ(fast.boards[n], full.boards[n]) << "frame " << n;
      EXPECT_EQ(fast.replay, full.replay);
      EXPECT_EQ(fast.status, full.status);
      EXPECT_EQ(full.quietSteps + full.skippedSearches + full.repeatedSteps + full.skippedLooks + full.restingSkipped +
                    full.restOnlySteps + full.placedListings + full.keptWalks + full.keptColumns +
                    full.keptPrimaryWays + full.updatedPrimaryWays + full.keptRestTests + full.markedColumns +
                    full.quietSearchesLeftOut + full.uncountedRepeats,
                0);
      // Every stone the fast run would only have marked stayed in the full search.
      EXPECT_EQ(full.restingMoved, 0);
      quiet += fast.quietSteps;
      skipped += fast.skippedSearches;
      repeated += fast.repeatedSteps;
      looks += fast.skippedLooks;
      resting += fast.restingSkipped;
      restOnly += fast.restOnlySteps;
      placed += fast.placedListings;
      kept += fast.keptWalks;
      columns += fast.keptColumns;
      keptPrimary += fast.keptPrimaryWays;
      updatedPrimary += fast.updatedPrimaryWays;
      keptRest += fast.keptRestTests;
      marked += fast.markedColumns;
      leftOut += fast.quietSearchesLeftOut;
      uncounted += fast.uncountedRepeats;
    }
  }
  EXPECT_GT(quiet, 1000) << "quiet boards at rest are met";
  EXPECT_GT(skipped, 10) << "unchanged idle boards are met";
  EXPECT_GT(repeated, 100) << "steps repeated on an untouched board are met";
  EXPECT_GT(looks, 100) << "landing looks left out on an untouched board are met";
  EXPECT_GT(resting, 10000) << "searches leave resting stones unvisited";
  EXPECT_GT(restOnly, 100) << "rest steps taken without the walk are met";
  EXPECT_GT(placed, 100) << "moved stones are listed from the cells the search filled";
  EXPECT_GT(kept, 100) << "listing walks take the answers of the places nothing wrote at";
  EXPECT_GT(columns, 1000) << "listing walks take whole columns nothing wrote at from the walk before";
  EXPECT_GT(keptPrimary, 100) << "primary ways are told from the places nothing wrote at";
  EXPECT_GT(updatedPrimary, 100) << "primary marks are brought up to date from the places that changed";
  EXPECT_GT(keptRest, 100) << "rest tests take the answers of the places nothing wrote at";
  EXPECT_GT(marked, 100) << "searches pass over whole columns of stones marked and resting";
  EXPECT_GT(leftOut, 100) << "searches after a quiet one on a board that answers as before are left out";
  EXPECT_GT(uncounted, 100) << "steps are repeated past a count that only views and unnamed changes moved";
  EXPECT_GT(FieldTable::landedFromFlags() - fromFlags, 10000) << "landing looks read the flagged stones";
}

// On plain levels the player's swap, the hints' trial before it, the
// cycle's start and the end of the cascade before write only where they
// name: the fall step is told of every move of the model count since its
// last step, and its first walk after the move may keep the answers. A
// tutorial's listeners may write: the count is then left untold.
TEST(FrameShortcuts, APlainMoveTellsTheFallStepWhatItWrote) {
  for (const bool tutorial : {false, true}) {
    for (const int number : {4, 6, 12}) {
      const auto level = demoLevel(number);
      PlayedLevel game(*level, number, 7);
      auto* finder = dynamic_cast<StepStonePathFinder*>(game.factory->fallController);
      ASSERT_NE(finder, nullptr);
      game.timeline->tutorial = tutorial;
      generators::RandomGenerator choice;
      choice.initSeed(7);
      game.settle();
      int moves = 0;
      for (int m = 0; m < 6 && game.status() == 0 && game.playRandomMove(choice); ++m) {
        // The level's start, before the first move, is not told.
        if (m > 0) {
          EXPECT_EQ(finder->changesTold(game.timeline->modelChanges()), !tutorial)
              << "level " << number << " move " << m;
        }
        EXPECT_EQ(game.timeline->cycleEndController->lastStartNamed(), !tutorial) << "level " << number;
        game.settle();
        ++moves;
      }
      EXPECT_GT(moves, 3) << "level " << number;
      if (!tutorial) { EXPECT_GT(finder->keptWalks(), 0) << "level " << number; }
    }
  }
}

// On the belt level (66) the belts move at a cascade end within the move;
// at the cycle's start and at the cascade end that ends the move they only
// look. Every move start whose mechanics are all named (the ink, which
// spreads at some, is not) tells the fall step every move of the count.
TEST(FrameShortcuts, ABeltLevelTellsTheFallStepWhatItsMoveStartWrote) {
  SeededLevel played(66);
  ASSERT_NE(played.finder, nullptr);
  PlayedLevel& game = played.game;
  StepStonePathFinder* finder = played.finder;
  generators::RandomGenerator& choice = played.choice;
  int told = 0;
  int moves = 0;
  for (int m = 0; m < 10 && game.status() == 0 && game.playRandomMove(choice); ++m) {
    const bool named = game.timeline->cycleEndController->lastStartNamed();
    if (m > 0) {
      EXPECT_EQ(finder->changesTold(game.timeline->modelChanges()), named) << "move " << m;
      if (named) ++told;
    }
    game.settle();
    ++moves;
  }
  EXPECT_GT(moves, 6);
  EXPECT_GE(told, moves / 2);
  EXPECT_GT(finder->keptWalks(), 0);
}

// On the trigger level (68) a hit names its places unless it is a trigger
// stone's own: the triggers' update reads the hit stone only. Most of a
// move's fall walks then keep the last walk's answers.
TEST(FrameShortcuts, OnATriggerLevelOnlyATriggersOwnHitLeavesTheFallStepUntold) {
  SeededLevel played(68);
  ASSERT_NE(played.finder, nullptr);
  PlayedLevel& game = played.game;
  StepStonePathFinder* finder = played.finder;
  generators::RandomGenerator& choice = played.choice;
  const int keptBefore = finder->keptWalks();
  const int walksBefore = finder->walks();
  int moves = 0;
  for (int m = 0; m < 10 && game.status() == 0 && game.playRandomMove(choice); ++m) {
    game.settle();
    ++moves;
  }
  EXPECT_GT(moves, 6);
  // Were every hit left untold while the board holds a trigger, about one
  // walk in five would ask every place again.
  const int kept = finder->keptWalks() - keptBefore;
  const int walks = finder->walks() - walksBefore;
  EXPECT_GT(kept * 10, walks * 9) << kept << " of " << walks << " walks kept";
}

}  // namespace
