#pragma once

namespace vantrel::game::hero {

// The hero states the level asks its characters to play.
struct HeroState {
  static constexpr const char* SPAWN_BLOCKER = "spawnBlocker";
  static constexpr const char* SPAWN_BONUS = "spawnBonus";
  static constexpr const char* PREPARE_SPAWN_BONUS = "prepareSpawnBonus";
  static constexpr const char* IDLE = "idle";
  static constexpr const char* PLAYER_LOSE = "playerLose";
};

}  // namespace vantrel::game::hero
