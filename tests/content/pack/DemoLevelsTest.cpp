// Every level of the built demo pack loads with its check value, parses and
// builds to a playable board.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>
#include <string>

#include "apps/m3/BoardText.h"
#include "apps/m3/ContentPack.h"
#include "apps/m3/HeadlessGame.h"
#include "inject/Injector.h"
#include "apps/m3/HeadlessLevel.h"
#include "vantrel/DataSources.h"
#include "vantrel/FieldBuilder.h"
#include "vantrel/dataSourcesObjs/LevelSizeDataSource.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/dataSourcesObjs/CamerasDataSource.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/location/LevelsManager.h"

namespace {

using m3::ContentPack;
using m3::HeadlessLevel;
using vantrel::game::StoneType;

TEST(DemoLevels, EveryLevelVerifiesAndBuildsWithoutReadyLineAndWithAMoveForSeveralSeeds) {
  ContentPack pack(M3_TEST_CONTENT_DIR);
  // A pack with few or no levels would let the loop below pass with little or nothing checked, so
  // the count is asserted first.
  ASSERT_GE(pack.levels().size(), 10u);
  for (const ContentPack::Level& entry : pack.levels()) {
    SCOPED_TRACE("level " + std::to_string(entry.number));
    auto level = pack.load(entry.number);
    // Asserted, not expected, because the next lines dereference the size.
    ASSERT_TRUE(level->levelSize());
    EXPECT_GE(level->levelSize()->width, 7);
    EXPECT_LE(level->levelSize()->width, 9);
    EXPECT_TRUE(level->hasRequirement("moves"));
    // The move limit is itself one of the requirements, so two leaves room for at least one goal
    // beside it.
    EXPECT_GE(level->requirements().size(), 2u);
    // Enough seeds that fixed stones and planned moves meet now and then.
    for (int seed = 1; seed <= 25; ++seed) {
      SCOPED_TRACE("seed " + std::to_string(seed));
      // The level is loaded once and built anew for each seed, so the 25 boards differ by seed
      // alone.
      HeadlessLevel built(*level, entry.number, seed);
      EXPECT_FALSE(built.hasReadyMatch());
      EXPECT_GE(built.possibleMoves(), 1);
      auto& field = built.field();
      for (int y = 0; y < field.height(); ++y)
        for (int x = 0; x < field.width(); ++x) {
          auto* cell = field.getCell(x, y);
          // A failed ASSERT leaves the whole test, later seeds and levels included; that is the
          // price of not dereferencing a null cell on the next line.
          ASSERT_NE(cell, nullptr);
          // A null cell is a hole in the board and needs no stone.
          if (cell->isNull) continue;
          ASSERT_NE(cell->getStone(), nullptr) << x << "," << y;
          // RANDOM may stand in a level's description, but on a built board each stone must have
          // been given a definite type.
          EXPECT_NE(cell->getStone()->stoneType(), StoneType::RANDOM) << x << "," << y;
        }
    }
  }
}

// The board m3 play starts from: the title's stone generation, as the game
// builds it. A match standing ready there would score before the first move.
TEST(DemoLevels, EveryLevelStartsItsPlayWithoutAReadyMatchOrAScore) {
  ContentPack pack(M3_TEST_CONTENT_DIR);
  for (const ContentPack::Level& entry : pack.levels()) {
    auto level = pack.load(entry.number);
    // Runs once per loaded level, before the first game is made from it; the six seeds then share
    // the prepared level.
    m3::HeadlessGame::prepare(*level);
    for (int seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE("level " + std::to_string(entry.number) + " seed " + std::to_string(seed));
      m3::HeadlessGame game(*level, entry.number, seed);
      // Looked at before settle(), so the check sees the board as it was built and not one that
      // has already moved on.
      EXPECT_FALSE(vantrel::FieldBuilder::haveCombinations(*game.field, false));
      ASSERT_TRUE(game.settle());
      // A match played while the board settled would have scored, so zero here confirms the check
      // above by a second route.
      EXPECT_EQ(game.score->getScores(), 0);
    }
  }
}

// A camera names the centre of its window: each window lies on the board,
// and together they play every cell of it.
TEST(DemoLevels, CameraWindowsLieOnTheBoardAndCoverIt) {
  ContentPack pack(M3_TEST_CONTENT_DIR);
  int levels = 0;
  for (const ContentPack::Level& entry : pack.levels()) {
    auto level = pack.load(entry.number);
    // Levels without cameras have no windows to check. They are not counted either, so the check
    // after the loop fails if no level has cameras.
    if (!level->cameras() || level->cameras()->list.empty()) continue;
    SCOPED_TRACE("level " + std::to_string(entry.number));
    ++levels;
    m3::HeadlessGame::prepare(*level);
    m3::HeadlessGame game(*level, entry.number, 1);
    // The controller comes from this game's own injector, so the windows it makes belong to the
    // board measured below.
    auto cameras = game.injector->getInstance<vantrel::game::camera::CameraController>();
    const int width = game.field->width();
    const int height = game.field->height();
    // One flag per board position, stored row by row: on a board 9 wide, x 2 and y 1 is index 2 +
    // 1 * 9 = 11.
    std::vector<bool> played(static_cast<std::size_t>(width * height), false);
    for (const auto& camera : level->cameras()->list) {
      SCOPED_TRACE("camera at " + std::to_string(camera->posX()) + "," + std::to_string(camera->posY()));
      auto area = cameras->createCameraArea(camera->posX(), camera->posY());
      EXPECT_GE(area->posX(), 0);
      EXPECT_GE(area->posY(), 0);
      // The bounds are exclusive, so they may equal the board's size: a window from 2 to bound 9
      // plays columns 2 to 8 of a 9-wide board.
      EXPECT_LE(area->boundsX(), width);
      EXPECT_LE(area->boundsY(), height);
      // The EXPECTs above do not stop the test, so the window is clamped before it is used as an
      // index. Unclamped, x -1 in row 1 of a 9-wide board would give index 8 and mark the last
      // cell of row 0.
      for (int y = std::max(area->posY(), 0); y < std::min(area->boundsY(), height); ++y)
        for (int x = std::max(area->posX(), 0); x < std::min(area->boundsX(), width); ++x)
          played[static_cast<std::size_t>(x + y * width)] = true;
    }
    // Holes count as well: a position with a null cell must also lie under some window.
    EXPECT_EQ(std::count(played.begin(), played.end(), false), 0);
  }
  EXPECT_GE(levels, 1);
}

TEST(DemoLevels, TheSameSeedBuildsTheSameBoardAndAnotherSeedAnotherOne) {
  ContentPack pack(M3_TEST_CONTENT_DIR);
  // Level 3's cells are all random (level 2 starts on a board of its own).
  auto level = pack.load(3);
  auto text = [&](int seed) {
    // Each call builds a new board from the same loaded level, so two equal texts show that the
    // seed decides the result and not what an earlier build left behind.
    HeadlessLevel built(*level, 3, seed);
    return m3::BoardText::render(built.field());
  };
  const std::string first = text(99);
  EXPECT_EQ(text(99), first);
  EXPECT_NE(text(100), first);
}

TEST(DemoLevels, TheBoardFallsThroughTheGamesFallPaths) {
  ContentPack pack(M3_TEST_CONTENT_DIR);
  auto level = pack.load(1);
  HeadlessLevel built(*level, 1, 7);
  auto* falls = built.field().stoneFallController();
  ASSERT_NE(falls, nullptr);
  // A full board: nothing to fall, and no error from a finder without paths.
  EXPECT_TRUE(falls->findStonesPaths().empty());
}

TEST(DemoLevels, ThePackIsVaried) {
  ContentPack pack(M3_TEST_CONTENT_DIR);
  std::set<std::string> goals;
  std::set<std::string> kinds;
  bool holes = false;
  bool blockers = false;
  bool ice = false;
  std::set<int> locations;
  std::set<char> formats;
  for (const ContentPack::Level& entry : pack.levels()) {
    locations.insert(entry.location);
    // The first character tells the format, '<' for XML and '{' for JSON, so the raw text is read
    // here and not the parsed level. front() needs a text that is not empty.
    formats.insert(pack.manager().getLevelData(entry.number, true).front());
    kinds.insert(pack.kind(entry.number));
    auto level = pack.load(entry.number);
    for (const auto& goal : level->requirements()) goals.insert(goal->getType());
    HeadlessLevel built(*level, entry.number, 5);
    auto& field = built.field();
    for (int y = 0; y < field.height(); ++y)
      for (int x = 0; x < field.width(); ++x) {
        auto* cell = field.getCell(x, y);
        holes = holes || cell->isNull;
        // Has to come before the stone is read below, since a hole need not have one.
        if (cell->isNull) continue;
        ice = ice || cell->iceLevel > 0;
        // A stone whose type is not regular counts as a blocker. The stone is dereferenced
        // unchecked, which relies on each cell that is not a hole being filled, as the first test
        // asserts.
        blockers = blockers || !cell->getStone()->stoneType()->regular;
      }
  }
  EXPECT_TRUE(holes);
  EXPECT_TRUE(blockers);
  EXPECT_TRUE(ice);
  EXPECT_GE(locations.size(), 2u);
  // The sets are compared whole, so a missing format fails and so does an unexpected third one.
  EXPECT_EQ(formats, (std::set<char>{'<', '{'}));  // XML and JSON levels
  for (const char* type : {"moves", "scores", "stone", "ice"}) EXPECT_TRUE(goals.count(type)) << type;
  EXPECT_TRUE(kinds.count("hard"));
  EXPECT_TRUE(kinds.count("normal"));
}

TEST(DemoLevels, HardLevelsAreMarkedInTheLevelOrInTheLocationTable) {
  ContentPack pack(M3_TEST_CONTENT_DIR);
  // Level 8 says so in its body; level 12 in its location's table.
  EXPECT_EQ(pack.kind(8), "hard");
  EXPECT_EQ(pack.kind(12), "hard");
  // The two normal levels are the counterpart: a kind() that answered "hard" for everything would
  // pass the lines above but not these.
  EXPECT_EQ(pack.kind(1), "normal");
  EXPECT_EQ(pack.kind(11), "normal");
}

}  // namespace
