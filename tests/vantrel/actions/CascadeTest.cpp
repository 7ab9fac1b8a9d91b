// Whole moves on small scripted boards: the swap's match, the fall, the
// refill and every match the refill makes, through the level's real timeline.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "vantrel/actions/ActionsFixture.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/timeline/actions/SwapAction.h"

namespace actionstest {
namespace {

using timeline::actions::SwapAction;

bool settled(const Level& level) {
  for (int y = 0; y < level.field->height(); ++y)
    for (int x = 0; x < level.field->width(); ++x)
      // A bonus being made stands on its place as a random placeholder.
      if (const GameStonePtr& s = level.stone(x, y);
          !s || s->stoneType() == StoneType::EMPTY || s->stoneType() == StoneType::RANDOM || s->isMoving)
        return false;
  return true;
}

// The builder fixture's rows, '/' after each; a stone with an effect in
// lower case.
std::string text(const Level& level) {
  std::string out;
  const std::vector<std::string> rows = level.rows();
  for (int y = 0; y < level.field->height(); ++y) {
    for (int x = 0; x < level.field->width(); ++x) {
      const GameStonePtr& s = level.stone(x, y);
      const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      out += s && s->effect() && s->effect() != StoneEffect::NONE ? static_cast<char>(std::tolower(c)) : c;
    }
    out += '/';
  }
  return out;
}

// Swaps, plays the move to its end and gives the board each time it stood
// still again (the swapped board first).
std::vector<std::string> playMove(Level& level, int x, int y, const Direction* direction,
                                  const std::function<void()>& onBoard = {}) {
  level.timeline->addAction(std::make_shared<SwapAction>(level.stone(x, y), direction), 0);
  std::vector<std::string> boards;
  for (int n = 0; n < 2000 && level.timeline->cycleStarted(); ++n) {
    level.play(1);
    if (!settled(level)) continue;
    std::string board = text(level);
    if (!boards.empty() && boards.back() == board) continue;
    boards.push_back(board);
    if (onBoard) onBoard();
  }
  EXPECT_FALSE(level.timeline->cycleStarted());
  return boards;
}

TEST(Cascade, ARefillThatCompletesALineExplodesAgainUntilNoneStands) {
  Level level({
      "BYBY",
      "YBYB",
      "GYBG",
      "RRGR",
  });
  // Columns 0 to 2 refill red, then green: two more lines on the top row.
  for (int x = 0; x < 3; ++x) level.generator->script[x] = {StoneType::RED, StoneType::GREEN};
  EXPECT_EQ(playMove(level, 2, 3, Direction::RIGHT), (std::vector<std::string>{
                                                        "BYBY/YBYB/GYBG/RRRG/",  // swapped
                                                        "RRRY/BYBB/YBYG/GYBG/",  // fallen, refilled red
                                                        "GGGY/BYBB/YBYG/GYBG/",  // refilled green
                                                        "POKY/BYBB/YBYG/GYBG/",  // new stones, no line
                                                    }));
  EXPECT_EQ(level.generator->dealt, 9);
  EXPECT_EQ(level.timeline->cycleEndedCount(), 1);
  EXPECT_EQ(level.counter()->getValue(LevelCounter::MOVE_COUNT), 1);
  EXPECT_FALSE(level.anyLocked());
}

TEST(Cascade, ABonusMadeByTheSwapFiresWhenTheRefillLinesUpWithIt) {
  Level level({
      "BYRY",
      "YBRB",
      "BYGR",
      "GBRY",
  });
  // Column 2 refills red, red, blue: the bonus's column reads red three high.
  level.generator->script[2] = {StoneType::RED, StoneType::RED, StoneType::BLUE};
  std::vector<const StoneEffect*> bonuses;
  const std::vector<std::string> boards = playMove(level, 3, 2, Direction::LEFT, [&] {
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x)
        if (level.stone(x, y)->effect() != StoneEffect::NONE) bonuses.push_back(level.stone(x, y)->effect());
  });
  EXPECT_EQ(boards, (std::vector<std::string>{
                        "BYRY/YBRB/BYRG/GBRY/",  // swapped: four red in column 2
                        "BYRY/YBRB/BYrG/GBRY/",  // the bonus where the swap ended
                        "BYBY/YBRB/BYRG/GBrY/",  // fallen; the refill lines up with it
                        "POKK/BYOY/YBPB/BYBG/",  // fired: its line and the bottom row gone
                    }));
  EXPECT_EQ(bonuses, (std::vector<const StoneEffect*>{StoneEffect::HORIZONTAL, StoneEffect::HORIZONTAL}));
  EXPECT_EQ(level.generator->dealt, 9);
  EXPECT_EQ(level.timeline->cycleEndedCount(), 1);
  EXPECT_FALSE(level.anyLocked());
}

}  // namespace
}  // namespace actionstest
