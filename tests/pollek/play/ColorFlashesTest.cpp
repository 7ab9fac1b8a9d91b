// The coloured cells' flashes over whole plays of levels with colours: the
// pass holds only the stones still alive (those the cascades cleared are
// forgotten), so it never holds more than the board has places, however long
// the level runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "pollek/support/PlayedLevel.h"
#include "vantrel/graphics/fish/ColorAnimations.h"

namespace playtest {
namespace {

TEST(ColorFlashes, APassHoldsOnlyStonesStillAlive) {
  // Chests and colours, colours with ghosts, the conveyor loop: each runs
  // long enough for a pass to outgrow the board if it kept the gone stones.
  for (const int number : {20, 44, 66}) {
    SCOPED_TRACE("level " + std::to_string(number));
    PlayedLevel played(*demoLevel(number), number, 3);
    played.settle();
    const auto colors = played.injector->getInstance<vantrel::graphics::fish::ColorAnimations>();
    ASSERT_TRUE(colors);
    const FieldTable& table = *played.field->table();
    const auto places = static_cast<std::size_t>(table.width()) * static_cast<std::size_t>(table.height());
    generators::RandomGenerator choice;
    choice.initSeed(5);
    std::size_t most = 0;
    int moves = 0;
    int flashing = 0;
    for (; moves < 60 && played.status() == 0 && played.playRandomMove(choice); ++moves) {
      played.settle();
      most = std::max(most, colors->heldUses());
      flashing += colors->timerRunning ? 1 : 0;
    }
    EXPECT_GE(moves, 15);
    EXPECT_EQ(flashing, moves) << "the coloured cells flash through the level";
    EXPECT_GT(most, 0u);
    EXPECT_LE(most, places);
  }
}

}  // namespace
}  // namespace playtest
