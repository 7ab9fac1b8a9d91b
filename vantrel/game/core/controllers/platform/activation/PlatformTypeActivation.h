#pragma once

namespace vantrel::game::core::controllers::platform::activation {

// How a platform or conveyor is set going: the level data's "typeActivation".
class PlatformTypeActivation {
 public:
  static constexpr int PERIODICAL = 1;
  static constexpr int TRIGER = 2;
  static constexpr int ACTIVITY = 3;
};

}  // namespace vantrel::game::core::controllers::platform::activation
