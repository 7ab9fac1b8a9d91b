/*
 * Maps grid steps, names, positions and drag angles to shared direction instances, and turns or
 * compares those directions. The instances live in one static block, and the constants and lookup
 * tables point into it. Inverting and rotating compute a new step and pass it back through the
 * lookups, so they too yield a shared instance or null. Teleport directions are allocated
 * separately and never come out of a lookup.
 */
#include "vantrel/game/Direction.h"

#include <cmath>
#include <numbers>

#include "foundation/geom/Point.h"
#include "vantrel/game/data/Position.h"

namespace vantrel::game {

// The nine instances in one constant-initialised block, in creation order.
struct DirectionStorage {
  // The constants and tables below pick items by index, so reordering them would silently change
  // what each constant means.
  Direction items[9];

  constexpr DirectionStorage()
      : items{Direction("EMPTY", 0, 0),       Direction("TOP", 0, -1),          Direction("BOTTOM", 0, 1),
              Direction("LEFT", -1, 0),       Direction("RIGHT", 1, 0),         Direction("TOP_LEFT", -1, -1),
              Direction("TOP_RIGHT", 1, -1),  Direction("BOTTOM_LEFT", -1, 1),  Direction("BOTTOM_RIGHT", 1, 1)} {}

  // Teleport directions are owned by whoever asked for them.
  static std::shared_ptr<const Direction> make(int dx, int dy) {
    // Uses plain new because make_shared could not reach the private constructor, which is open to
    // this friend struct.
    return std::shared_ptr<const Direction>(new Direction(Direction::TELEPORT_NAME, dx, dy));
  }
};

namespace {
constinit DirectionStorage storage;
// A sector bound: k quarters of pi, computed in double and stored as float.
constexpr float quarters(int k) { return static_cast<float>(k * std::numbers::pi / 4); }
}  // namespace

const Direction* const Direction::EMPTY = &storage.items[0];
const Direction* const Direction::TOP = &storage.items[1];
const Direction* const Direction::BOTTOM = &storage.items[2];
const Direction* const Direction::LEFT = &storage.items[3];
const Direction* const Direction::RIGHT = &storage.items[4];
const Direction* const Direction::TOP_LEFT = &storage.items[5];
const Direction* const Direction::TOP_RIGHT = &storage.items[6];
const Direction* const Direction::BOTTOM_LEFT = &storage.items[7];
const Direction* const Direction::BOTTOM_RIGHT = &storage.items[8];

// The tables take addresses from storage, since TOP and the others are const but not constexpr and
// constinit could not read them.
constinit const std::array<const Direction*, 4> Direction::NORMAL = {&storage.items[1], &storage.items[2],
                                                                     &storage.items[3], &storage.items[4]};
constinit const std::array<const Direction*, 4> Direction::DIAGONAL = {&storage.items[5], &storage.items[6],
                                                                       &storage.items[7], &storage.items[8]};
constinit const std::array<const Direction*, 8> Direction::DIRECTIONS = {
    &storage.items[1], &storage.items[6], &storage.items[4], &storage.items[8],
    &storage.items[2], &storage.items[7], &storage.items[3], &storage.items[5]};
// TOP appears twice because its quarter straddles the 0 / 2 pi seam. Neighbours share a bound, and
// the earlier sector wins there: exactly pi/4 gives TOP, not RIGHT.
constinit const std::array<Sector, 5> Direction::SETORS = {
    Sector(&storage.items[1], quarters(0), quarters(1)), Sector(&storage.items[4], quarters(1), quarters(3)),
    Sector(&storage.items[2], quarters(3), quarters(5)), Sector(&storage.items[3], quarters(5), quarters(7)),
    Sector(&storage.items[1], quarters(7), quarters(8))};

double Direction::rotation() const { return std::atan2(static_cast<double>(_y), static_cast<double>(_x)) - std::numbers::pi / 2; }

// Without a separator, only unit steps are sure to have distinct keys: (1, 10) and (11, 0) both
// give "110".
std::string Direction::key() const { return std::to_string(_x) + std::to_string(_y); }

std::string Direction::toString() const { return "Direstion: " + std::string(_name); }

const Direction* Direction::getByCoords(int x, int y) {
  // Keys are decimal x then y glued together; only unit steps have one.
  if (x < -1 || x > 1 || y < -1 || y > 1 || (x == 0 && y == 0)) return nullptr;
  for (const Direction* d : DIRECTIONS)
    if (d->_x == x && d->_y == y) return d;
  return nullptr;
}

// EMPTY is not in DIRECTIONS, so its name yields null, as does "TELEPORT".
const Direction* Direction::getDirectionByName(std::string_view name) {
  for (const Direction* d : DIRECTIONS)
    if (d->_name == name) return d;
  return nullptr;
}

const Direction* Direction::getDirectionDiagonal(int dx, int dy) {
  if (const Direction* d = getDirection(dx, dy)) return d;
  // Only the signs count here, so (3, -1) gives TOP_RIGHT; a zero step falls through to null.
  if (dx < 0 && dy < 0) return TOP_LEFT;
  if (dx > 0 && dy < 0) return TOP_RIGHT;
  if (dx < 0 && dy > 0) return BOTTOM_LEFT;
  if (dx > 0 && dy > 0) return BOTTOM_RIGHT;
  return nullptr;
}

const Direction* Direction::getDirectionByPosition(const data::Position& p1, const data::Position& p2) {
  return getDirection(p2.x - p1.x, p2.y - p1.y);
}

const Direction* Direction::getDirectionByAngle(const foundation::geom::Point& p1, const foundation::geom::Point& p2) {
  // Measured from the downward axis towards the right, then turned so that
  // up is 0 and angles grow clockwise.
  const double a = std::atan2(static_cast<double>(p2.x - p1.x), static_cast<double>(p2.y - p1.y));
  // A point straight above gives a = pi and b = 0, hence TOP; one to the right gives pi/2, hence
  // RIGHT. Equal points give a = 0 and b = pi, so they answer BOTTOM rather than null.
  const float b = -static_cast<float>(a - std::numbers::pi);
  for (const Sector& s : SETORS)
    if (s.from() <= b && b <= s.to()) return s.direction();
  return nullptr;
}

// Diagonals yield null here; invertDiagonal handles them as well as straight steps.
const Direction* Direction::invert(const Direction* d) { return getDirection(-d->_x, -d->_y); }

const Direction* Direction::invertDiagonal(const Direction* d) { return getDirectionDiagonal(-d->_x, -d->_y); }

// Swaps the axes: TOP and LEFT trade places, as do BOTTOM and RIGHT, and a diagonal gives null.
const Direction* Direction::rotate(const Direction* d) { return getDirection(d->_y, d->_x); }

const Direction* Direction::rotateByAngel(const Direction* d, double theta) {
  const double c = std::cos(theta), s = std::sin(theta);
  const double x = c * d->_x - s * d->_y;
  const double y = s * d->_x + c * d->_y;
  // Rounds to the nearest step, as a bare cast would cut 0.707 to 0: TOP turned by pi/4 is about
  // (0.707, -0.707) and becomes TOP_RIGHT.
  return getDirectionDiagonal(static_cast<int>(std::floor(x + 0.5)), static_cast<int>(std::floor(y + 0.5)));
}

bool Direction::isOpposite(const Direction* a, const Direction* b) { return a->_x + b->_x == 0 && a->_y == -b->_y; }

bool Direction::canMoveDiagonal(const Direction* move, const Direction* a, const Direction* b) {
  const int sx = a->_x + b->_x;
  const int sy = a->_y + b->_y;
  // Zero counts as positive in both sign tests.
  auto sameSign = [](int p, int q) { return (p >= 0) == (q >= 0); };
  // An axis on which a and b cancel out sets no limit; TOP with RIGHT sums to (1, -1), which
  // admits TOP_RIGHT but not BOTTOM_RIGHT.
  if (sx != 0 && !sameSign(sx, move->_x)) return false;
  if (sy == 0) return true;
  return sameSign(sy, move->_y);
}

bool Direction::isTeleport(const Direction* d) { return d && d->_name == TELEPORT_NAME; }

std::shared_ptr<const Direction> Direction::createTeleportDirection(int dx, int dy) { return DirectionStorage::make(dx, dy); }

// Scales each axis by the step, so (5, 7) with LEFT keeps only the horizontal part, -5.
foundation::geom::Point Direction::approximatePoint(const foundation::geom::Point& point, const Direction* d) {
  return foundation::geom::Point(point.x * static_cast<float>(d->_x), point.y * static_cast<float>(d->_y));
}

}  // namespace vantrel::game
