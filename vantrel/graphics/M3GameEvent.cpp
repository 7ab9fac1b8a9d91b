/*
 * Builds and copies the string-named play events, lists their names and registers the type with
 * the injector. Construction hands the name and payload to the base class, and a clone is made
 * from those same two values. The name table is kept by hand beside the constants in the header,
 * so a new constant has to be added in both places.
 */
#include "vantrel/graphics/M3GameEvent.h"

#include <memory>

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics {

M3GameEvent::M3GameEvent(std::string type, foundation::Value data) : GameEvent(std::move(type), std::move(data)) {}

M3GameEvent::~M3GameEvent() = default;

// Target, phase and cancel flags are not passed on: the clone starts as a newly made event.
std::shared_ptr<foundation::events::Event> M3GameEvent::clone() const {
  return std::make_shared<M3GameEvent>(_type, _data);
}

// Writes the table's length to count; the array is static, so callers must not free it.
const char* const* M3GameEvent::names(std::size_t& count) {
  static const char* const table[] = {
    CASCADE_COMPLETE,
    GAME_START,
    MOVE_BEGIN,
    MOVE_END,
    COMPLETE,
    FAIL,
    LOSE,
    LOSE_COMMAND_COMPLETE,
    APPLY_BOOSTER,
    PREPARE_APPLY_BOOSTER,
    BOOSTER_SIMPLIFICATION,
    ACTIVATE_INTERACTION,
    DEACTIVATE_INTERACTION,
    START_HINTS,
    STOP_HINTS,
    LOCK_HINTS,
    UNLOCK_HINTS,
    COMBINATION_ANALIZE_COMPLETE,
    SHUFFLE_ANALITICS,
    LEVEL_PREVIEW_FINISH,
    BONUS_CLEAN_CYCLE_END,
    BOSS_FIGHT_UPDATE,
    SWIPE_LIST_CHANGE,
    SCORES_CHANGE,
    UPDATE_CHEST,
    CONTINUE_GAME,
    CHANGE_HEROES,
    HIDE_BONUS_PANEL,
    DIALOGS_ON_START_CLOSED,
    UPDATE_MOVES_COUNT,
    BOSS_AI_COUNT_CHANGE,
    FIELD_RESIZE_COMPLETE,
    SHOW_BUBLE,
    DESTROYED_TRIGER_STONE,
    REMOVE_IDLE_FOR_BONUS_SPAWN,
    CHEST_SPAWNING_GHOST,
    BONUSMOVES_NULL_EVENT,
    APPLY_START_BOOSTERS,
    CURRENT_TOP_UPDATED,
    START_BOOSTER_SELECTED,
    START_BOOSTER_FINISHED,
    CAMERA_MOVE_ANIMATION_START,
    CAMERA_MOVE_ANIMATION_COMPLETE,
    COMPLETE_UNIT};
  count = sizeof(table) / sizeof(table[0]);
  return table;
}

// Injectable into the commands it triggers.
INJECT_EXTERNAL_CLASS(M3GameEvent, "com.tramlo.vantrel.graphics.M3GameEvent", "com.tramlo.vantrel.domain.GameEvent",
                      nullptr);

}  // namespace vantrel::graphics
