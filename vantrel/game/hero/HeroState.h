#pragma once

namespace vantrel::game::hero::state {
class StateDescription;
}

namespace vantrel::game::hero {

// The state descriptions every character shares, and the opponent's stage
// names. States with one label are still different states (IDLE and
// BOSS_AI_IDLE, DAMAGE and BOSS_AI_DAMAGE). ALL_STATES is never a state of
// its own: in a transition it stands for any state.
class HeroState {
 public:
  using Desc = const state::StateDescription*;

  static constexpr const char* STG1 = "STG1";
  static constexpr const char* STG2 = "STG2";
  static constexpr const char* STG3 = "STG3";

  static const Desc ALL_STATES;
  static const Desc IDLE;
  static const Desc IDLE_ACTION;
  static const Desc LAST_5_MOVES_IDLE;
  static const Desc LAST_5_MOVES_ACION_TO_WIN;
  static const Desc LAST_5_MOVES;
  static const Desc LAST_ACTION_TO_WIN;
  static const Desc LAST_ACTION_TO_WIN_REPEAT;
  static const Desc CHANGE_STAGE_12;
  static const Desc CHANGE_STAGE_23;
  static const Desc PLAYER_LOSE;
  static const Desc BLOCKER_IDLE;
  static const Desc PREPARE_SPAWN_BLOCKER;
  static const Desc SPAWN_BLOCKER;
  static const Desc ABORT_SPAWN_BLOCKER;
  static const Desc COLLECT_ITEM_IDLE;
  static const Desc COLLECT_ITEM;
  static const Desc COLLECT_ITEM_FINISH;
  static const Desc SUCCESSFUL_MOVE;
  static const Desc COLLECT_POSTER;
  static const Desc COLLECT_POSTER_FINISH;
  static const Desc SPAWN_BONUS_IDLE;
  static const Desc PREPARE_SPAWN_BONUS;
  static const Desc SPAWN_BONUS;
  static const Desc DAMAGE;
  static const Desc BOSS_AI_IDLE;
  static const Desc BOSS_AI_DAMAGE_IDLE;
  static const Desc BOSS_AI_DAMAGE;
  static const Desc BOSS_AI_DAMAGE_OUT;
  static const Desc CLICK_1;
  static const Desc CLICK_2;
  static const Desc CLICK_3;
  static const Desc CHARACTER_IN;
  static const Desc CHARACTER_OUT;
};

}  // namespace vantrel::game::hero
