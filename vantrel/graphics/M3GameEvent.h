/*
 * Declares the play event and the strings that identify it. Senders and listeners meet through the
 * text of a name, not through the constant's identifier, and the two often differ. KeptGameEvent
 * stores such a name as a bare pointer and compares its text when it looks for a waiting event,
 * which works because these literals live as long as the program.
 */
#pragma once
#include <memory>
#include <string>

#include "vantrel/domain/GameEvent.h"

namespace vantrel::graphics {

// A string-named event of play on the level's dispatcher, with an optional
// payload. Neither bubbles nor can be cancelled. The names are what the
// command map, the tutorial, the replay player and the level state listen
// for, spellings included; a few are declared and never sent.
class M3GameEvent : public domain::GameEvent {
 public:
  // The first two texts repeat their identifiers, while most of those below are camel case, so
  // read the value before matching a name by hand.
  static constexpr const char* CASCADE_COMPLETE = "CASCADE_COMPLETE";
  static constexpr const char* GAME_START = "GAME_START";
  static constexpr const char* MOVE_BEGIN = "moveBegin";
  static constexpr const char* MOVE_END = "moveEnd";
  static constexpr const char* COMPLETE = "levelComplete";
  static constexpr const char* FAIL = "levelFail";
  // The text is "changeState", which shares no word with the identifier; searching logs or data
  // for "lose" will not find this event.
  static constexpr const char* LOSE = "changeState";
  static constexpr const char* LOSE_COMMAND_COMPLETE = "loseCommandComplete";
  static constexpr const char* APPLY_BOOSTER = "applyBooster";
  static constexpr const char* PREPARE_APPLY_BOOSTER = "prepareApplyBooster";
  static constexpr const char* BOOSTER_SIMPLIFICATION = "boosterSimplification";
  // InteractionController sends this when its last held lock is released, and the next one when
  // the board becomes locked. Repeated locks or unlocks that leave the state as it was send
  // neither.
  static constexpr const char* ACTIVATE_INTERACTION = "activateInteraction";
  static constexpr const char* DEACTIVATE_INTERACTION = "deactivateInteraction";
  static constexpr const char* START_HINTS = "startHints";
  static constexpr const char* STOP_HINTS = "stopHints";
  static constexpr const char* LOCK_HINTS = "lockHints";
  static constexpr const char* UNLOCK_HINTS = "unlockHints";
  // Underscores here, unlike the camel case around it; the same goes for LEVEL_PREVIEW_FINISH and
  // SCORES_CHANGE.
  static constexpr const char* COMBINATION_ANALIZE_COMPLETE = "combination_analize_complete";
  static constexpr const char* SHUFFLE_ANALITICS = "shuffleAnalitics";
  static constexpr const char* LEVEL_PREVIEW_FINISH = "level_preview_finish";
  static constexpr const char* BONUS_CLEAN_CYCLE_END = "bonusCleanCycleEnd";
  static constexpr const char* BOSS_FIGHT_UPDATE = "bossFightUpdate";
  static constexpr const char* SWIPE_LIST_CHANGE = "swipeListChange";
  static constexpr const char* SCORES_CHANGE = "scores_change";
  static constexpr const char* UPDATE_CHEST = "updateChest";
  static constexpr const char* CONTINUE_GAME = "continueGame";
  static constexpr const char* CHANGE_HEROES = "changeHeroes";
  static constexpr const char* HIDE_BONUS_PANEL = "hideBonusPanel";
  static constexpr const char* DIALOGS_ON_START_CLOSED = "dialogsOnStartClosed";
  static constexpr const char* UPDATE_MOVES_COUNT = "updateMovesCount";
  static constexpr const char* BOSS_AI_COUNT_CHANGE = "bossAiCountChange";
  static constexpr const char* FIELD_RESIZE_COMPLETE = "fieldResizeComplete";
  // Spelled with one "b" in the middle, in both identifier and text.
  static constexpr const char* SHOW_BUBLE = "showBuble";
  static constexpr const char* DESTROYED_TRIGER_STONE = "destroyedTrigerStone";
  static constexpr const char* REMOVE_IDLE_FOR_BONUS_SPAWN = "removeIdleForBonusSpawn";
  static constexpr const char* CHEST_SPAWNING_GHOST = "chestSpawningGhost";
  static constexpr const char* BONUSMOVES_NULL_EVENT = "bonusMovesNullEvent";
  static constexpr const char* APPLY_START_BOOSTERS = "applyStartBoosters";
  static constexpr const char* CURRENT_TOP_UPDATED = "currentTopUpdated";
  static constexpr const char* START_BOOSTER_SELECTED = "startBoosterSelected";
  static constexpr const char* START_BOOSTER_FINISHED = "startBoosterFinished";
  static constexpr const char* CAMERA_MOVE_ANIMATION_START = "cameraMoveAnimationStart";
  static constexpr const char* CAMERA_MOVE_ANIMATION_COMPLETE = "cameraMoveAnimationComplete";
  // The text has a double "u", so a listener that writes the literal itself must repeat it
  // exactly.
  static constexpr const char* COMPLETE_UNIT = "completeUunit";

  // Explicit, so a plain string is never turned into an event by accident; left out, the payload
  // is an empty Value.
  explicit M3GameEvent(std::string type, foundation::Value data = foundation::Value());
  ~M3GameEvent() override;

  // The payload is shared, not copied.
  std::shared_ptr<foundation::events::Event> clone() const override;

  // Every name above, in table order.
  static const char* const* names(std::size_t& count);
};

}  // namespace vantrel::graphics
