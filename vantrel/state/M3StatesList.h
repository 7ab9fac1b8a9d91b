/*
 * Holds the state names as compile-time C strings; compare them through std::string, as inGroup
 * and restartMapState do, because == between two plain char pointers compares addresses rather
 * than text, and a changed value changes the name used in state requests.
 */
#pragma once

namespace vantrel::state {

// The names the game's states are registered under.
struct M3StatesList {
  static constexpr const char* MAIN_MENU = "main_menu_state";
  static constexpr const char* PRELOADER_STATE = "preloader_state";
  static constexpr const char* FRIEND_STATE = "friend_state";
  static constexpr const char* MAP_STATE = "map_state";
  static constexpr const char* LEVEL_STATE = "level_state";
  static constexpr const char* TREE_STATE = "tree_state";
  static constexpr const char* TUTORIAL_LEVEL = "tutorial_level";
  static constexpr const char* TUTORIAL_MAP = "tutorial_map";
  static constexpr const char* TUTORIAL_TREE = "tutorial_tree";
  static constexpr const char* GRANNY_STATE = "granny_state";
  static constexpr const char* PERFOMANCE_TEST = "perfomance_test";
};

}  // namespace vantrel::state
