#pragma once

namespace vantrel::game {

class Direction;

// A direction with the range of drag angles (radians) that selects it.
class Sector {
 public:
  constexpr Sector(const Direction* direction, float from, float to) : _direction(direction), _from(from), _to(to) {}

  const Direction* direction() const { return _direction; }
  float from() const { return _from; }
  float to() const { return _to; }

 private:
  const Direction* _direction;
  float _from;
  float _to;
};

}  // namespace vantrel::game
