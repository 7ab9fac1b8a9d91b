// On the demo levels of platforms, conveyors and swap blocks the frame is
// analysed again after every move and stands where the model's cells say.
#include <set>
#include <tuple>

#include "inject/Injector.h"
#include "pollek/support/PlayedLevel.h"
#include "vantrel/border/BorderFixture.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/loader/AssetManager.h"

namespace bordertest {
namespace {

using vantrel::game::Direction;

// "posX,posY @x,y" of every edge line the model's cells call for: a visible,
// non-platform cell next to a position that is off the board, a hole or a
// platform.
std::set<std::string> expectedLines(const vantrel::game::FieldTable& table) {
  std::set<std::string> out;
  auto open = [&](int x, int y) {
    const vantrel::game::GameCell* cell = table.getCell(x, y);
    return !cell || cell->isNull || cell->platformOrUnion();
  };
  for (int y = 0; y < table.height(); ++y)
    for (int x = 0; x < table.width(); ++x) {
      if (open(x, y)) continue;
      const float padding = table.getCell(x, y)->borderType == 1 ? 37 : 38;
      for (const Direction* d : Direction::NORMAL)
        if (open(x + d->x(), y + d->y()))
          out.insert(std::to_string(x + d->x()) + "," + std::to_string(y + d->y()) + " @" +
                     round1(64 * x + 32 + d->x() * padding) + "," + round1(64 * y + 32 + d->y() * padding));
    }
  return out;
}

std::set<std::string> drawnLines(const FieldBorder& border) {
  std::set<std::string> out;
  for (const auto& piece : border.drawConfig())
    if (piece->needClip)
      out.insert(std::to_string(piece->posX) + "," + std::to_string(piece->posY) + " @" + round1(piece->x) + "," +
                 round1(piece->y));
  return out;
}

TEST_F(BorderTest, AfterEveryMoveOfTheMovingPartsTheFrameFollowsTheCells) {
  vantrel::loader::AssetManager::setTextureFolder(M3_TEST_CONTENT_DIR);
  for (int number = 61; number <= 68; ++number) {
    SCOPED_TRACE("level " + std::to_string(number));
    auto level = playtest::demoLevel(number);
    playtest::PlayedLevel played(*level, number, 4242);
    auto wrapper = played.injector->getInstance<vantrel::graphics::FieldWrapper>();
    ASSERT_NE(wrapper->_fieldBorder, nullptr);
    wrapper->initialize();
    played.settle();
    vantrel::game::generators::RandomGenerator choice;
    choice.initSeed(number);
    for (int move = 0; move < 4 && played.status() == 0; ++move) {
      // The board view's refresh after the move: every cell, then the masks and the frame.
      wrapper->udateFieldView();
      EXPECT_EQ(drawnLines(*wrapper->_fieldBorder), expectedLines(*played.field->table())) << "after move " << move;
      if (!played.playRandomMove(choice)) break;
      played.settle();
    }
    wrapper->dispose();
  }
  vantrel::loader::AssetManager::setTextureFolder("");
}

}  // namespace
}  // namespace bordertest
