// The demo levels of chests and cell colours played headless: the same
// seed and moves give the same board after every cascade, the replay too,
// and the mechanics really act (chests open and drop, cells get painted).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "foundation/MemoryLog.h"
#include "foundation/misc/JsonCodec.h"
#include "pollek/support/Replays.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/LevelCounter.h"

namespace playtest {
namespace {

int loggedSince(std::size_t from, const std::string& text) {
  const auto& lines = foundation::MemoryLog::instance().lines();
  int n = 0;
  for (std::size_t i = from; i < lines.size(); ++i) n += lines[i].find(text) != std::string::npos;
  return n;
}

TEST(ChestsAndColours, TwoPlaysAndTheReplayGiveTheSameBoards) {
  for (int number = 13; number <= 20; ++number) {
    SCOPED_TRACE("level " + std::to_string(number));
    auto level = demoLevel(number);
    const Game first = play(*level, number, 1000 + number, 8);
    const Game second = play(*level, number, 1000 + number, 8);
    ASSERT_GE(first.moves, 1);
    EXPECT_EQ(second.hashes, first.hashes);
    EXPECT_EQ(second.scores, first.scores);
    const Game again = replay(*level, number, first.text);
    EXPECT_EQ(again.hashes, first.hashes);
    EXPECT_EQ(again.status, first.status);
  }
}

TEST(ChestsAndColours, ChestsOpenAndDropOnEveryChestLevel) {
  for (int number : {13, 14, 15, 16, 17, 19, 20}) {
    SCOPED_TRACE("level " + std::to_string(number));
    auto level = demoLevel(number);
    const std::size_t mark = foundation::MemoryLog::instance().lines().size();
    const Game game = play(*level, number, 700 + number, 20);
    EXPECT_GE(loggedSince(mark, "Succes TryExplodeChestAction"), 1);
  }
}

// Level 55 with a chest whose drop asks for more targets than the board has.
std::shared_ptr<vantrel::DataSources> level55WithAChestThatCannotOpen() {
  std::ifstream in(demoLevelFile(55), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  foundation::Value data = vantrel::misc::JsonCodec::jsonDecode(text.str());
  for (const foundation::Value& cell : data["schema"]["cells"].asArray()) {
    if (!cell["cfg"].asMap().contains("chestData")) continue;
    const foundation::Value& chest = cell["cfg"]["chestData"];
    chest.asMap().set("minSpawn", 200);
    for (const foundation::Value& item : chest["items"].asArray()) item.asMap().set("count", 200);
  }
  auto level = std::make_shared<vantrel::DataSources>();
  level->parseData(*vantrel::misc::JsonCodec::jsonEncode(data));
  m3::HeadlessGame::prepare(*level);
  return level;
}

TEST(ChestsAndColours, AChestThatCannotOpenLetsThePlayerMoveOn) {
  // The board is locked while a chest waits, and nothing else can make room
  // for its drop: the wait ends, every move of the level is played, and the
  // replay agrees.
  auto level = level55WithAChestThatCannotOpen();
  PlayedLevel played(*level, 55, 3);
  m3::HeadlessGame& game = played;
  ASSERT_TRUE(game.settle(20000));
  generators::RandomGenerator choice;
  choice.initSeed(3);
  const std::size_t mark = foundation::MemoryLog::instance().lines().size();
  while (played.status() == 0 && played.playRandomMove(choice))
    ASSERT_TRUE(game.settle(20000)) << "after move " << played.movesUsed();
  EXPECT_GE(loggedSince(mark, ": nothing can make room"), 1);
  EXPECT_NE(played.status(), 0);
  EXPECT_EQ(played.movesUsed(), played.counter->getValue(LevelCounter::HAS_MOVES));
  Game first;
  first.text = ReplayRecorder::getInstance()->record();
  first.hashes = played.cascadeHashes;
  const Game again = replay(*level, 55, first.text);
  EXPECT_EQ(again.hashes, first.hashes);
}

TEST(ChestsAndColours, ExplosionsPaintCellsOnTheColourLevels) {
  for (int number : {17, 18, 19, 20}) {
    SCOPED_TRACE("level " + std::to_string(number));
    auto level = demoLevel(number);
    PlayedLevel played(*level, number, 800 + number);
    generators::RandomGenerator choice;
    choice.initSeed(number);
    played.settle();
    const int before = played.counter->getValue(CellColor::LIGHT->nameColor());
    for (int n = 0; n < 6 && played.status() == 0; ++n) {
      if (!played.playRandomMove(choice)) break;
      played.settle();
    }
    EXPECT_GT(played.counter->getValue(CellColor::LIGHT->nameColor()), before);
  }
}

}  // namespace
}  // namespace playtest
