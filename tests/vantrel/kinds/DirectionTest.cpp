/*
 * Pins down the direction constants and the static helpers that look them up, turn them and
 * compare them. Directions are compared by pointer, so lookups must hand back the shared constants
 * and not equal copies; teleport directions are the exception, being created anew for each call.
 * The y axis points down: TOP has y = -1 and BOTTOM has y = 1. Lookups that find nothing answer
 * nullptr, not EMPTY.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "foundation/geom/Point.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/data/Position.h"

using foundation::geom::Point;
using vantrel::game::Direction;
using D = vantrel::game::Direction;

namespace {
constexpr double PI = std::numbers::pi;
// These two are filled during static initialisation, when C++ fixes no order between source files.
// They hold the right values only if Direction's constants are usable that early.
const std::string kTopKeyAtStart = Direction::TOP->key();
const Direction* const kFirstNormalAtStart = Direction::NORMAL[0];
}  // namespace

TEST(Direction, UsableFromOtherStaticInitialisers) {
  EXPECT_EQ(kTopKeyAtStart, "0-1");
  EXPECT_EQ(kFirstNormalAtStart, Direction::TOP);
}

TEST(Direction, Instances) {
  struct Row {
    const Direction* d;
    const char* name;
    int x, y;
    double rotation;
    bool diagonal;
    const char* key;
  };
  // The expected rotation equals atan2(y, x) - PI/2. For TOP_LEFT that is -3*PI/4 - PI/2 =
  // -5*PI/4, which is not wrapped back into the range from -PI to PI. The key is x and y written
  // one after the other, so (-1, 0) gives "-10".
  const Row rows[] = {
      {D::EMPTY, "EMPTY", 0, 0, -PI / 2, false, "00"},
      {D::TOP, "TOP", 0, -1, -PI, false, "0-1"},
      {D::BOTTOM, "BOTTOM", 0, 1, 0, false, "01"},
      {D::LEFT, "LEFT", -1, 0, PI / 2, false, "-10"},
      {D::RIGHT, "RIGHT", 1, 0, -PI / 2, false, "10"},
      {D::TOP_LEFT, "TOP_LEFT", -1, -1, -5 * PI / 4, true, "-1-1"},
      {D::TOP_RIGHT, "TOP_RIGHT", 1, -1, -3 * PI / 4, true, "1-1"},
      {D::BOTTOM_LEFT, "BOTTOM_LEFT", -1, 1, PI / 4, true, "-11"},
      {D::BOTTOM_RIGHT, "BOTTOM_RIGHT", 1, 1, -PI / 4, true, "11"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.d->name(), r.name);
    EXPECT_EQ(r.d->x(), r.x);
    EXPECT_EQ(r.d->y(), r.y);
    EXPECT_NEAR(r.d->rotation(), r.rotation, 1e-12);
    EXPECT_EQ(r.d->isDiagonal(), r.diagonal);
    EXPECT_EQ(r.d->key(), r.key);
    EXPECT_EQ(r.d->toString(), std::string("Direstion: ") + r.name);
    // EMPTY is skipped because neither lookup returns it; both answer nullptr.
    if (r.d != D::EMPTY) {
      EXPECT_EQ(D::getByCoords(r.x, r.y), r.d);
      EXPECT_EQ(D::getDirectionByName(r.name), r.d);
    }
  }
  // Array comparison is sensitive to order. NORMAL and DIAGONAL list the top directions first,
  // while DIRECTIONS runs clockwise from TOP in eighths of a turn.
  EXPECT_EQ(D::NORMAL, (std::array<const Direction*, 4>{D::TOP, D::BOTTOM, D::LEFT, D::RIGHT}));
  EXPECT_EQ(D::DIAGONAL, (std::array<const Direction*, 4>{D::TOP_LEFT, D::TOP_RIGHT, D::BOTTOM_LEFT, D::BOTTOM_RIGHT}));
  EXPECT_EQ(D::DIRECTIONS, (std::array<const Direction*, 8>{D::TOP, D::TOP_RIGHT, D::RIGHT, D::BOTTOM_RIGHT, D::BOTTOM,
                                                            D::BOTTOM_LEFT, D::LEFT, D::TOP_LEFT}));
}

TEST(Direction, LookupsAnswerAbsent) {
  EXPECT_EQ(D::getByCoords(0, 0), nullptr);
  // Coordinates must be exact unit steps here; getDirection, in contrast, reduces a longer step
  // such as (3, 0) to RIGHT.
  EXPECT_EQ(D::getByCoords(2, 0), nullptr);
  EXPECT_EQ(D::getByCoords(1, -2), nullptr);
  EXPECT_EQ(D::getDirectionByName("EMPTY"), nullptr);
  EXPECT_EQ(D::getDirectionByName("TELEPORT"), nullptr);
  EXPECT_EQ(D::getDirectionByName("top"), nullptr);

  struct Step {
    int dx, dy;
    const Direction* straight;
    const Direction* diagonal;
  };
  // The straight lookup needs exactly one axis to be non-zero. The diagonal one goes by signs
  // alone: (4, -1) counts as (1, -1) and gives TOP_RIGHT, however flat the slope, and it still
  // accepts straight steps.
  const Step steps[] = {
      {0, 0, nullptr, nullptr},       {3, 0, D::RIGHT, D::RIGHT},          {-5, 0, D::LEFT, D::LEFT},
      {0, -2, D::TOP, D::TOP},        {0, 7, D::BOTTOM, D::BOTTOM},        {1, 1, nullptr, D::BOTTOM_RIGHT},
      {-1, -3, nullptr, D::TOP_LEFT}, {4, -1, nullptr, D::TOP_RIGHT},      {-2, 2, nullptr, D::BOTTOM_LEFT},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(D::getDirection(s.dx, s.dy), s.straight) << s.dx << "," << s.dy;
    EXPECT_EQ(D::getDirectionDiagonal(s.dx, s.dy), s.diagonal) << s.dx << "," << s.dy;
  }
  using vantrel::game::data::Position;
  // The step runs from the first position to the second: (2, 0) - (2, 2) = (0, -2), hence TOP. A
  // diagonal step gives nullptr, as in getDirection.
  EXPECT_EQ(D::getDirectionByPosition(Position(2, 2), Position(2, 0)), D::TOP);
  EXPECT_EQ(D::getDirectionByPosition(Position(2, 2), Position(3, 3)), nullptr);
}

TEST(Direction, InvertAndRotate) {
  EXPECT_EQ(D::invert(D::TOP), D::BOTTOM);
  EXPECT_EQ(D::invert(D::LEFT), D::RIGHT);
  // invert knows only the four straight directions, so diagonals have to go through
  // invertDiagonal.
  EXPECT_EQ(D::invert(D::TOP_LEFT), nullptr);
  EXPECT_EQ(D::invert(D::EMPTY), nullptr);
  EXPECT_EQ(D::invertDiagonal(D::TOP_LEFT), D::BOTTOM_RIGHT);
  EXPECT_EQ(D::invertDiagonal(D::BOTTOM_LEFT), D::TOP_RIGHT);
  EXPECT_EQ(D::invertDiagonal(D::EMPTY), nullptr);
  // This is a swap and not a quarter turn: TOP goes to LEFT and LEFT goes back to TOP.
  EXPECT_EQ(D::rotate(D::TOP), D::LEFT);
  EXPECT_EQ(D::rotate(D::LEFT), D::TOP);
  EXPECT_EQ(D::rotate(D::BOTTOM), D::RIGHT);
  EXPECT_EQ(D::rotate(D::TOP_LEFT), nullptr);

  // With y pointing down, a positive angle turns clockwise.
  EXPECT_EQ(D::rotateByAngel(D::RIGHT, PI / 2), D::BOTTOM);
  EXPECT_EQ(D::rotateByAngel(D::TOP, PI / 4), D::TOP_RIGHT);
  EXPECT_EQ(D::rotateByAngel(D::TOP, -PI / 2), D::LEFT);
  EXPECT_EQ(D::rotateByAngel(D::BOTTOM_RIGHT, PI), D::TOP_LEFT);
  EXPECT_EQ(D::rotateByAngel(D::EMPTY, 1.0), nullptr);
}

TEST(Direction, PairTests) {
  // EMPTY is its own opposite, since negating (0, 0) changes nothing.
  EXPECT_TRUE(D::isOpposite(D::EMPTY, D::EMPTY));
  EXPECT_TRUE(D::isOpposite(D::TOP_LEFT, D::BOTTOM_RIGHT));
  EXPECT_TRUE(D::isOpposite(D::LEFT, D::RIGHT));
  EXPECT_FALSE(D::isOpposite(D::TOP, D::TOP));
  EXPECT_FALSE(D::isOpposite(D::TOP_LEFT, D::BOTTOM_LEFT));

  // The other two directions are added up: LEFT + BOTTOM = (-1, 1). The move has x = 0, which does
  // not pass a negative sum; BOTTOM_LEFT below agrees with it on both axes.
  EXPECT_FALSE(D::canMoveDiagonal(D::BOTTOM, D::LEFT, D::BOTTOM));
  EXPECT_TRUE(D::canMoveDiagonal(D::BOTTOM_LEFT, D::LEFT, D::BOTTOM));
  EXPECT_TRUE(D::canMoveDiagonal(D::RIGHT, D::RIGHT, D::LEFT));   // sx = sy = 0
  EXPECT_TRUE(D::canMoveDiagonal(D::RIGHT, D::RIGHT, D::BOTTOM));  // move.y 0 passes a positive sy
  EXPECT_FALSE(D::canMoveDiagonal(D::RIGHT, D::RIGHT, D::TOP));    // ... but not a negative one
  EXPECT_FALSE(D::canMoveDiagonal(D::TOP_RIGHT, D::LEFT, D::TOP));

  EXPECT_TRUE(D::isHorizontal(D::LEFT));
  EXPECT_FALSE(D::isHorizontal(D::TOP_LEFT));
  EXPECT_TRUE(D::isVertical(D::BOTTOM));
  EXPECT_TRUE(D::isTopDiagonal(D::TOP_RIGHT));
  EXPECT_FALSE(D::isTopDiagonal(D::BOTTOM_RIGHT));
}

TEST(Direction, ByDragAngle) {
  struct Drag {
    float dx, dy;
    const Direction* expected;
  };
  const Drag drags[] = {
      {0, -10, D::TOP},   {10, 0, D::RIGHT}, {0, 10, D::BOTTOM}, {-10, 0, D::LEFT},
      // Exact diagonals belong to the sector listed first.
      {5, -5, D::TOP},    {5, 5, D::RIGHT},  {-5, 5, D::BOTTOM}, {-5, -5, D::LEFT},
      // Just past a diagonal.
      {5, -4.9f, D::RIGHT}, {-4.9f, -5, D::TOP},
      {0, 0, D::BOTTOM},
  };
  // A start away from the origin shows that the angle is taken from the difference of the points
  // and not from the end point.
  const Point start(3, 4);
  for (const Drag& d : drags)
    EXPECT_EQ(D::getDirectionByAngle(start, Point(start.x + d.dx, start.y + d.dy)), d.expected) << d.dx << "," << d.dy;
}

TEST(Direction, TeleportDirections) {
  auto t = D::createTeleportDirection(2, -3);
  EXPECT_TRUE(D::isTeleport(t.get()));
  EXPECT_EQ(t->name(), "TELEPORT");
  EXPECT_EQ(t->x(), 2);
  EXPECT_EQ(t->y(), -3);
  EXPECT_DOUBLE_EQ(t->rotation(), std::atan2(-3.0, 2.0) - PI / 2);
  // Equal offsets still make separate objects, so teleport directions must not be compared by
  // pointer.
  EXPECT_NE(t.get(), D::createTeleportDirection(2, -3).get());
  EXPECT_FALSE(D::isTeleport(D::TOP));
  EXPECT_FALSE(D::isTeleport(nullptr));
}

TEST(Direction, ApproximatePoint) {
  Point p = D::approximatePoint(Point(3, 5), D::TOP_LEFT);
  // Each coordinate is multiplied by that of the direction: 3 * -1 and 5 * -1 here, then 3 * 1 and
  // 5 * 0 for RIGHT.
  EXPECT_EQ(p, Point(-3, -5));
  EXPECT_EQ(D::approximatePoint(Point(3, 5), D::RIGHT), Point(3, 0));
}
