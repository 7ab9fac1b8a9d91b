#pragma once

namespace vantrel::game::hero {

// The hero states the level asks its characters to play.
struct HeroState {
  static constexpr const char* SPAWN_BLOCKER = "spawnBlocker";
  static constexpr const char* SPAWN_BONUS = "spawnBonus";
  static constexpr const char* PREPARE_SPAWN_BONUS = "prepareSpawnBonus";
  static constexpr const char* IDLE = "idle";
  static constexpr const char* PLAYER_LOSE = "playerLose";
  static constexpr const char* SUCCESSFUL_MOVE = "successfulMove";
  // The boss: stage changes and blocker throws.
  static constexpr const char* CHANGE_STAGE_12 = "changeSTG12";
  static constexpr const char* CHANGE_STAGE_23 = "changeSTG23";
  static constexpr const char* PREPARE_SPAWN_BLOCKER = "prepareSpawnBlocker";
  static constexpr const char* ABORT_SPAWN_BLOCKER = "abortSpawnBlocker";
  // The board character leaves the scene and comes back.
  static constexpr const char* CHARACTER_IN = "characterIn";
  static constexpr const char* CHARACTER_OUT = "characterOut";
};

}  // namespace vantrel::game::hero
