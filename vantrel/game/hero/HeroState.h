#pragma once

namespace vantrel::game::hero {

// The hero states the level asks its characters to play.
struct HeroState {
  static constexpr const char* SPAWN_BLOCKER = "spawnBlocker";
  static constexpr const char* SPAWN_BONUS = "spawnBonus";
  static constexpr const char* PREPARE_SPAWN_BONUS = "prepareSpawnBonus";
  static constexpr const char* IDLE = "idle";
  static constexpr const char* PLAYER_LOSE = "playerLose";
  // The boss's stages and throws.
  static constexpr const char* CHANGE_STAGE_12 = "changeStage12";
  static constexpr const char* CHANGE_STAGE_23 = "changeStage23";
  static constexpr const char* PREPARE_SPAWN_BLOCKER = "prepareSpawnBlocker";
  static constexpr const char* ABORT_SPAWN_BLOCKER = "abortSpawnBlocker";
};

}  // namespace vantrel::game::hero
