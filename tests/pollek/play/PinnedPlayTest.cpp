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
  0  G  B  Y  G  Y  Y  R
  1  R  R  G  R  G  G  B
  2  R  Y  R  B  R  G  R
  3  G  R  Y  G  B  R  B
  4  Y  B  B  G  G  B  R
  5  B  Y  Y  B  Y  B  G
  6  Y  G  G  R  B  G  R
)",
      R"(     0  1  2  3  4  5  6
  0  Y  G  Y  G  Y  Y  R
  1  Y  G  G  R  G  G  B
  2  G  B  Y  B  R  G  R
  3  G  R! Y  G  B  R  B
  4  Y  B  B  G  G  B  R
  5  B  Y  Y  B  Y  B  G
  6  Y  G  G  R  B  G  R
)",
      R"(     0  1  2  3  4  5  6
  0  Y  G  R  R  G  Y  R
  1  Y  G  Y  G  Y  G  B
  2  G  B  R  R  G  G  R
  3  G  R! R  B  R  R  B
  4  Y  B  Y  G  B  B  R
  5  B  Y  B  B  Y  B  G
  6  Y  G  G  R  B  G  R
)",
      R"(     0  1  2  3  4  5  6
  0  Y  R  B  G  B  Y  Y
  1  Y  G  R  B  Y  R  R
  2  G  G  Y  R  G  R  B
  3  G  B  R  G  Y  Y  R
  4  Y  B  Y  B  G  G  B
  5  B  Y  B  G  Y  B  G
  6  Y  G  G  R  B  G  R
)",
      R"(     0  1  2  3  4  5  6
  0  Y  G  B  G  B  Y  Y
  1  Y  B  R  B  Y  R  R
  2  G  Y  Y  R  G  R  B
  3  B  R  R  G  Y  Y  R
  4  Y  B  Y  B  G  G  B
  5  B  Y  B  G  Y  B  G
  6  Y  G  G  R  B  G  R
)"};
  ASSERT_EQ(boards.size(), expected.size());
  for (std::size_t n = 0; n < boards.size(); ++n) EXPECT_EQ(boards[n], expected[n]) << "before move " << n + 1;
  EXPECT_EQ(game.moves, 5);
  EXPECT_EQ(game.scores, (std::vector<int>{0, 240, 1200, 1260, 1500}));
  // Each move comes a frame or two later than without hints: the settle
  // waits for the hint analysis' first candidate to leave the timeline.
  // A square flies to its target for 1.7 s in the third move's cascade: the
  // later moves start that much later.
  EXPECT_EQ(game.text, "1,0,4242,0,0,0,0,0,0,-1;1,2,2,3,1,19,0;1,2,5,1,1,147,1;1,3,5,1,1,334,2;1,0,3,4,1,653,3;1,5,2,4,1,754,4");
}

}  // namespace
}  // namespace playtest
