#pragma once

namespace vantrel::game::core::controllers::platform::activation {

// How a moving object walks its path: the level data's "typeMove".
class TypeMove {
 public:
  static constexpr int FORWARD = 1;
  static constexpr int FORWARD_BACKWARD = 2;
  static constexpr int ROUND = 3;
  static constexpr int CLOCKWISE = 4;
  static constexpr int ANTICLOCKWISE = 5;
};

}  // namespace vantrel::game::core::controllers::platform::activation
