/*
 * Feeds pointer presses, moves and lifts to a level, then checks which events reach its dispatcher
 * and which cell stays selected. The fixture turns cell numbers into window pixels, steps the
 * engine one frame per pointer action and records what was sent, so a new board starts its counts
 * at zero. The timestamp test hands its later moves straight to the touch layer, because it has to
 * choose their stamps itself.
 */
#include <gtest/gtest.h>

#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/display/Stage.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/input/TouchFixture.h"

using vantrel::game::Direction;

namespace inputtest {
namespace {

// No line of three anywhere, and no swap makes one: every swap is refused.
#define QUIET_BOARD {"RGBY", "GBYR", "RGBY", "GBYR"}

TEST(TouchInput, ADragOfMoreThanTwentyUnitsGivesItsDirection) {
  struct Case {
    float dx, dy;
    const Direction* direction;
  };
  // Exactly 20 is still too short, 20.5 is enough. The longer axis decides, so (3, 30) is BOTTOM,
  // and a tie such as (-25, 25) goes to the horizontal one. Stage y grows downwards, hence -21 is
  // TOP.
  const Case cases[] = {
      {20, 0, nullptr},           {20.5f, 0, Direction::RIGHT}, {-21, 0, Direction::LEFT},
      {0, -21, Direction::TOP},   {3, 30, Direction::BOTTOM},   {-25, 25, Direction::LEFT},
  };
  for (const Case& c : cases) {
    TouchBoard board(QUIET_BOARD);
    board.drag(1, 1, c.dx, c.dy);
    const Sent* drag = board.first("dragEvent");
    EXPECT_EQ(drag ? drag->direction : nullptr, c.direction) << c.dx << "," << c.dy;
    EXPECT_LE(board.count("dragEvent"), 1);
  }
}

TEST(TouchInput, TapsSelectAndATapOnANeighbourSwaps) {
  TouchBoard board(QUIET_BOARD);
  board.tap(1, 1);
  EXPECT_EQ(board.touch->selected(), board.level.field->getCell(1, 1)) << "lifting on the selected cell keeps it";
  board.tap(2, 2);
  EXPECT_EQ(board.count("dragEvent"), 0) << "a diagonal neighbour is no move";
  EXPECT_EQ(board.touch->selected(), board.level.field->getCell(2, 2));
  // Pressing a neighbour that may not move does nothing; lifting there, off
  // the selected cell, clears the selection.
  board.level.stone(2, 1)->lockCombination = true;
  board.down(TouchBoard::centre(2), TouchBoard::centre(1));
  EXPECT_EQ(board.count("dragEvent"), 0);
  EXPECT_EQ(board.touch->selected(), board.level.field->getCell(2, 2));
  board.up(TouchBoard::centre(2), TouchBoard::centre(1));
  EXPECT_EQ(board.touch->selected(), nullptr);
  // The lift above cleared the selection, so (2, 2) has to be tapped again before its neighbour;
  // (2, 1) lies one row up, which makes the move TOP.
  board.level.stone(2, 1)->lockCombination = false;
  board.tap(2, 2);
  board.tap(2, 1);
  ASSERT_EQ(board.count("dragEvent"), 1);
  EXPECT_EQ(board.first("dragEvent")->direction, Direction::TOP);
  EXPECT_EQ(board.touch->selected(), nullptr);
}

TEST(TouchInput, ATouchWithAnAlreadyHandledTimestampIsIgnored) {
  TouchBoard board(QUIET_BOARD);
  // A real press comes first, since the moves below are measured from it.
  board.down(TouchBoard::centre(1), TouchBoard::centre(1));
  // Two real events that a coarse clock stamped alike: the second is dropped.
  auto touch = std::make_shared<lumen::events::Touch>(7);
  touch->target(board.lumen->stage());
  touch->phase(lumen::events::TouchPhase::MOVED);
  touch->timestamp(1e6);
  // Five units are too few for a drag, but this move uses up the stamp 1e6.
  touch->globalX(TouchBoard::centre(1) + 5);
  touch->globalY(TouchBoard::centre(1));
  lumen::events::TouchEvent event(lumen::events::TouchEvent::TOUCH, {touch});
  board.touch->onStageTouch(&event);
  // At 30 units this would be a drag, as it is below once the stamp has gone up by one.
  touch->globalX(TouchBoard::centre(1) + 30);
  board.touch->onStageTouch(&event);
  EXPECT_EQ(board.count("dragEvent"), 0) << "the second move had the first one's stamp";
  touch->timestamp(1e6 + 1);
  board.touch->onStageTouch(&event);
  EXPECT_EQ(board.count("dragEvent"), 1);
}

TEST(TouchInput, TouchesOutsideTheActiveAreaDoNothing) {
  TouchBoard board(QUIET_BOARD);
  // Cells 0 and 1 are left active on both axes, so (3, 3) and (2, 0) lie outside and (1, 1)
  // inside.
  board.level.field->activeArea()->setTo(0, 0, 2, 2);
  board.drag(3, 3, -30, 0);
  board.drag(2, 0, 30, 0);
  // Pressed left of the board and moved into cell (0, 0): coming in later does not make up for a
  // press outside.
  board.down(-10, TouchBoard::centre(0));
  board.move(TouchBoard::centre(0) + 30, TouchBoard::centre(0));
  board.up(TouchBoard::centre(0) + 30, TouchBoard::centre(0));
  EXPECT_EQ(board.count("dragEvent"), 0);
  EXPECT_EQ(board.touch->selected(), nullptr);
  board.drag(1, 1, -30, 0);
  EXPECT_EQ(board.count("dragEvent"), 1) << "inside it the same drag moves";
}

TEST(TouchInput, InBoosterModeATapBecomesAClickOnTheCellsCentre) {
  TouchBoard board(QUIET_BOARD);
  board.touch->isBoosterMode(true);
  board.tap(1, 2);
  ASSERT_EQ(board.count("rawClickEvent"), 1);
  ASSERT_EQ(board.count("clickEvent"), 1);
  // The raw click carries the cell's column and row, the other one stage units: 1 * 64 + 32 = 96
  // and 2 * 64 + 32 = 160.
  const Sent* raw = board.first("rawClickEvent");
  EXPECT_FLOAT_EQ(raw->point.x, 1);
  EXPECT_FLOAT_EQ(raw->point.y, 2);
  const Sent* click = board.first("clickEvent");
  EXPECT_FLOAT_EQ(click->point.x, 96);
  EXPECT_FLOAT_EQ(click->point.y, 160);
  EXPECT_EQ(click->cell, board.level.field->getCell(1, 2));
  EXPECT_EQ(board.touch->selected(), nullptr) << "nothing is selected in booster mode";
  board.drag(1, 1, 30, 0);
  EXPECT_EQ(board.count("dragEvent"), 0) << "no swaps either";
}

}  // namespace
}  // namespace inputtest
