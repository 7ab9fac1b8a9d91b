// A few seeded moves on a demo level, pinned: the board before each move
// (the first is the built board), the score at each cascade end and the
// replay text they leave. A change in matching, falling, refilling or
// cascading shows here as a different board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/m3/BoardText.h"
#include "pollek/support/Replays.h"

namespace playtest {
namespace {

TEST(PinnedPlay, FiveSeededMovesOnLevelOneGiveTheseBoardsScoresAndReplay) {
  auto level = demoLevel(1);
  std::vector<std::string> boards;
  const Game game = play(*level, 1, 4242, 5, [&](PlayedLevel& played, int) {
    boards.push_back(m3::BoardText::render(*played.field, false));
  });
  const std::vector<std::string> expected{
      R"(     0  1  2  3  4  5  6
  0  G  Y  Y  G  Y  Y  R
  1  R  R  B  R  B  R  B
  2  R  B  R  Y  R  G  R
  3  B  R  Y  G  B  R  B
  4  Y  B  R  G  B  Y  R
  5  Y  G  Y  B  R  B  G
  6  G  G  R  B  Y  R  Y
)",
      R"(     0  1  2  3  4  5  6
  0  G  Y  Y  B  G  G  R
  1  R  R  B  G  Y  Y  B
  2  R  B  R  Y  B  G  R
  3  B  R  Y  G  Y  R  B
  4  Y  B  R  G  B  Y  R
  5  Y  G  Y  R  R  B  G
  6  G  G  R  B  Y  R  Y
)",
      R"(     0  1  2  3  4  5  6
  0  G  Y  Y  B  G  B  R
  1  R  R  B  B  G  G  B
  2  R  B  R  G  Y  Y  R
  3  B  R  Y  Y  B  G  B
  4  Y  B  R  G  Y  R  R
  5  Y  G  Y  G  B  Y  G
  6  G  G  R  B  Y  B  Y
)",
      R"(     0  1  2  3  4  5  6
  0  G  G  R  G  Y  B  R
  1  R  Y  B  Y  G  G  B
  2  R  R  Y  B  G  Y  R
  3  B  R  R  G  B  G  B
  4  Y  B  R  R  Y  R  R
  5  Y  G  Y  B  B  Y  G
  6  G  G  R  B  Y  B  Y
)",
      R"(     0  1  2  3  4  5  6
  0  Y  G  R  G  Y  B  R
  1  B  Y  B  Y  G  G  B
  2  Y  R  Y  B  G  Y  R
  3  G  B  R  G  B  G  B
  4  Y  B  R  R  Y  R  R
  5  Y  G  Y  B  B  Y  G
  6  G  G  R  B  Y  B  Y
)"};
  ASSERT_EQ(boards.size(), expected.size());
  for (std::size_t n = 0; n < boards.size(); ++n) EXPECT_EQ(boards[n], expected[n]) << "before move " << n + 1;
  EXPECT_EQ(game.moves, 5);
  EXPECT_EQ(game.scores, (std::vector<int>{240, 300, 840, 900, 2400}));
  // Each move comes a frame or two later than without hints: the settle
  // waits for the hint analysis' first candidate to leave the timeline.
  EXPECT_EQ(game.text, "1,0,4242,0,0,0,0,0,0,-1;1,3,5,4,1,19,0;1,5,6,1,1,207,1;1,4,2,2,1,301,2;1,1,3,3,1,484,3;1,5,5,3,1,585,4");
}

}  // namespace
}  // namespace playtest
