#pragma once

namespace vantrel::game::fuuu {

// Names of the stone and cell levels the near-miss measures add up.
class LevelType {
 public:
  static constexpr const char* STONE_LEVEL = "level";
  static constexpr const char* STONE_AMBER_LEVEL = "amberLevel";
  static constexpr const char* STONE_INK_ELEMENT_LEVEL = "inkElementLevel";
  static constexpr const char* STONE_NET_LEVEL = "netLevel";
  static constexpr const char* STONE_SAND_LEVEL = "sandLevel";
  static constexpr const char* CELL_ICE_LEVEL = "iceLevel";
  static constexpr const char* CELL_INK_LEVEL = "inkLevel";
};

}  // namespace vantrel::game::fuuu
