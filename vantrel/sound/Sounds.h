/*
 * Names sounds by constant text ids and groups some of them into fixed lists. SoundManager counts
 * requests by that text, so two constants with equal text are one sound to it. BuiltinSoundLoader
 * passes the two MOST_USED lists to its decoder, and SoundManager's constructor prepares the five
 * music ids. The lists are built from the constants and have to stay below them, because a static
 * member's initializer sees just the members declared before it.
 */
#pragma once
#include <array>
#include <string_view>

namespace vantrel::sound {

// The sound ids, which are also the sounds' file names inside their packs
// (without the format's extension), the packs' warm-up lists and the sound
// of each cascade step.
class Sounds {
 public:
  Sounds() = delete;
  // These five are reached by cascade step through COMBINATIONS and are also warmed up in
  // FIELD_MOST_USED. A sixth would need COMBINATIONS_COUNT, COMBINATIONS and that list changed
  // together.
  static constexpr const char* COMBINATION_01 = "combination_01";
  static constexpr const char* COMBINATION_02 = "combination_02";
  static constexpr const char* COMBINATION_03 = "combination_03";
  static constexpr const char* COMBINATION_04 = "combination_04";
  static constexpr const char* COMBINATION_05 = "combination_05";
  // A constant's name and its text may differ, here and further down; the text is what is looked
  // up and logged, so trace a logged id by its text.
  static constexpr const char* NET = "rope";
  static constexpr const char* WATER = "water";
  // A separate id from the numbered ones in BONUS_APPEAR_AKKORDS; this one is in the field warm-up
  // list and those are not.
  static constexpr const char* BONUS_APPEAR = "bonus_appear";
  static constexpr const char* BONUS_CREATED = "bonus_created";
  static constexpr const char* STONE_EXPLOSION = "single_gem_blow";
  static constexpr const char* CLICK = "click";
  // Shares its text with LINE_STONE: two requests for one and one for the other within a tick make
  // a count of 3 and a single play. Warming up LINE_STONE covers both.
  static constexpr const char* DIAGONAL_STONE = "line_gem";
  static constexpr const char* LINE_STONE = "line_gem";
  static constexpr const char* BOMB_STONE = "bomb_gem";
  static constexpr const char* SUPER_STONE = "super_gem";
  static constexpr const char* STONE_FALL = "gem_fall";
  static constexpr const char* BREAK_ICE = "break_ice";
  static constexpr const char* BREAK_WOOD = "break_wood";
  // Distinct from BREAK_WOOD despite the similar text, so both can sound in the same tick.
  static constexpr const char* BREAK_STONE = "break_wood_metal";
  static constexpr const char* SAND = "sand";
  static constexpr const char* SUPER_2X = "2xSuper";
  static constexpr const char* CAKE_THROW = "cake_throw";
  static constexpr const char* BUY_HEART = "buy_heart";
  static constexpr const char* BUY_GOLD = "buy_gold";
  static constexpr const char* BUY_BOOSTER = "buy_booster";
  // Music and jingles share one channel map keyed by id, so a jingle must not have the text of a
  // music track: it would take over that track's channel.
  static constexpr const char* START_JINGLE = "start";
  static constexpr const char* WIN_JINGLE = "win";
  static constexpr const char* LOSE_JINGLE = "lose";
  // Not one of the sounds in STARS, which have ids of their own.
  static constexpr const char* STAR_JINGLE = "star";
  static constexpr const char* CAT_PICTURE_JINGLE = "cat_picture";
  static constexpr const char* OUT_OF_MOVES_JINGLE = "1_Out_of_moves";
  static constexpr const char* LIFE_LOOSE_JINGLE = "17_life_loose";
  static constexpr const char* RATE_UP_JINGLE = "18_Rate_up";
  static constexpr const char* VOLSHEBNO_JINGLE = "20_Volshebno";
  static constexpr const char* BOOST_ACTIVATION = "2_Boost_activation";
  static constexpr const char* GHOST_APPLY = "ghost_apply";
  static constexpr const char* SWORD_APPLY = "sword_apply";
  // Ids are compared exactly, capitals included, so the mixed spellings in this list must be kept
  // as they are.
  static constexpr const char* ICE_CREAM_USED = "IceCreamUsed";
  static constexpr const char* ICE_CREAM_SUPER = "ice_cream_super";
  static constexpr const char* ICE_CREAM_MATCH = "ice_cream_match";
  // The leading digits belong to the id, here and in the similar ones below; they set no order or
  // priority in the play queue beyond its sorting by text.
  static constexpr const char* WAND_APPLY = "3_Magic_stick";
  static constexpr const char* WAND_APPLY_2 = "3_Magic_stick_02";
  static constexpr const char* WAND_APPLY_3 = "3_Magic_stick_03";
  static constexpr const char* BOOSTER_WAND = "booster_wand";
  static constexpr const char* BOOSTER_EXCALIBUR = "booster_excalibur";
  static constexpr const char* CLEW_APPEAR = "5_Magi_ball_appear";
  static constexpr const char* SWAP_CLICK = "7_boost_moove_click";
  static constexpr const char* SWAP_ACTION = "8_boost_moove_action";
  static constexpr const char* CLAWS_01 = "10_claws_01";
  static constexpr const char* CLAWS_02 = "10_claws_02";
  static constexpr const char* CLAWS_03 = "10_claws_03";
  static constexpr const char* CLAWS_04 = "10_claws_04";
  static constexpr const char* CAT_APPEAR = "11_Cat_appear";
  static constexpr const char* SWAP = "12_swap";
  static constexpr const char* SWAP_BACK = "13_swap_back";
  static constexpr const char* MOVES_BOOST = "16_mooves_count";
  // The four notification ids feed NOTIFICATIONS, NO_BOSS_CLAP_SOUNDS and FIELD_MOST_USED, so a
  // changed text here reaches all three lists.
  static constexpr const char* NOTIFICATION_01 = "19_notification_01";
  static constexpr const char* NOTIFICATION_02 = "19_notification_02";
  static constexpr const char* NOTIFICATION_03 = "19_notification_03";
  static constexpr const char* NOTIFICATION_04 = "19_notification_04";
  static constexpr const char* EVIL_CAT_MAGIC = "Evil_cat_magic";
  static constexpr const char* PICTURE_CLOSE = "picture_close";
  static constexpr const char* EVIL_CAT = "Jingle_evil_cat";
  static constexpr const char* EVIL_CAT_END = "Jingle_evil_cat_part_2";
  static constexpr const char* BOSS_CLAP = "task_clap";
  static constexpr const char* STAR_1 = "star_received_1";
  static constexpr const char* STAR_2 = "star_received_2";
  static constexpr const char* STAR_3 = "star_received_3";
  static constexpr const char* SWIRL_EXPLODE_2 = "swirl_explode_2";
  // This one is warmed up with the common pack; WINDOW_OPEN and WINDOW_CLOSE are other ids and are
  // not in that list.
  static constexpr const char* WINDOW_OPEN_CLOSE = "window_appears";
  static constexpr const char* LEADERBOARD = "leaderboard";
  static constexpr const char* CURTAIN = "curtain_short";
  static constexpr const char* SHUFFLE = "shuffle";
  static constexpr const char* HORN_GEM_ATTACK = "horn_gem_attack";
  static constexpr const char* HORN_DESTROY = "horn_destroy";
  static constexpr const char* FRIENDS_SAVE = "friends_save";
  static constexpr const char* KEY_FLY = "key_fly";
  // The same text as KEY_FLY, so when both are asked for within one tick the sound plays once.
  static constexpr const char* ENERGY_FLY = "key_fly";
  static constexpr const char* STONE_MASK_UNLOCK = "stonemask_unlock";
  static constexpr const char* EVIL_ACTRESS = "evil_actress";
  static constexpr const char* SCALE_REQUIREMENTS = "scale_found";
  static constexpr const char* SALE_SHOW = "sale";
  static constexpr const char* L_SWIPE_CONNECT = "l_swipe_gem_connect";
  static constexpr const char* L_SWIPE_CLICK = "l_swipe_click";
  static constexpr const char* L_SWIPE_END_BANG = "l_swipe_bang";
  // The five music ids from here on are also listed in SoundManager's constructor. A further track
  // works without being added there, since stopMusic stores its id at the first fade; the storage
  // is then allocated during play.
  static constexpr const char* MAIN_THEME = "music";
  static constexpr const char* GAME_PLAY_THEME = "music_gameplay";
  static constexpr const char* AUTO_GAME_THEME = "music_autogame";
  static constexpr const char* AFTER_BUY_MOVES = "music_moves_bought";
  static constexpr const char* LEFT5_MOVES = "music_left_5moves";
  static constexpr const char* BONUS_CHEST_CLOSE = "chest_close";
  static constexpr const char* BONUS_CHEST_WIN = "bonus_chest";
  static constexpr const char* FIREWORK = "firework";
  static constexpr const char* INKWELL_DESTROY = "";
  static constexpr const char* INKWELL_SPREAD = "";
  // Shares its text with INK_ELEMENT_DESTROY and INK_ELEMENT_CREATE, so one request for each in
  // the same tick is heard as one sound. INK_CREATE is a separate id and can sound beside it.
  static constexpr const char* INK_DESTROY = "ink_blocker_transform";
  static constexpr const char* INK_ELEMENT_DESTROY = "ink_blocker_transform";
  static constexpr const char* INK_ELEMENT_CREATE = "ink_blocker_transform";
  static constexpr const char* INK_CREATE = "ink_drop";
  static constexpr const char* MUSE_MOVE = "muse_move";
  static constexpr const char* MOTION_MOVE_SINGLE = "motion_move_single";
  static constexpr const char* MOTION_MOVE_MULTI = "motion_move_multi";
  static constexpr const char* MOTION_MOVE_ADD = "motion_move_add";
  static constexpr const char* MOTION_DESTROY = "motion_destroy";
  static constexpr const char* MOTION_BLOCKER = "motion_blocker";
  static constexpr const char* GHOST_DIE = "ghost_die";
  static constexpr const char* GHOST_PORTAL_IN = "ghost_portal_in";
  static constexpr const char* GHOST_PORTAL_OUT = "ghost_portal_out";
  static constexpr const char* GHOST_YYYY = "ghost_yyyy";
  static constexpr const char* GHOST_IDLE1 = "ghost_idle1";
  static constexpr const char* GHOST_IDLE2 = "ghost_idle2";
  static constexpr const char* START_BOOSTERS = "start_boosters";
  static constexpr const char* SWAP_BOOSTER = "swap_booster";
  static constexpr const char* DAILY_BONUS_OPEN = "daily_bonus_open";
  static constexpr const char* LIFE_CLICK_FLY = "life_click_fly";
  static constexpr const char* LIFE_COLLECT = "life_collect";
  static constexpr const char* WINDOW_OPEN = "window_open";
  static constexpr const char* WINDOW_CLOSE = "window_close";
  static constexpr const char* BOSSFIGHT_DAMAGE = "bossfight_damage";
  static constexpr const char* SQUARE_FLY = "square_fly_to_target";
  static constexpr const char* SQUARE_MATCH = "square_match";
  static constexpr const char* CELL_COLOR_CREATE = "cell_color_create";
  static constexpr const char* ELEMENT_TAP = "element_tap";
  static constexpr const char* POSTER_COLLECT = "poster_collect";
  static constexpr const char* TARGET_FLY = "target_fly";

  // Serves as both the array's size and the upper bound in getCombinationSoundId, so the two
  // agree. Raising it without adding an id would leave a null entry, from which no string_view can
  // be made.
  static constexpr int COMBINATIONS_COUNT = 5;
  static constexpr std::array<const char*, COMBINATIONS_COUNT> COMBINATIONS = {
      COMBINATION_01, COMBINATION_02, COMBINATION_03, COMBINATION_04, COMBINATION_05};
  // Index 0 holds the id ending in 1, so the number in the text is the index plus one.
  static constexpr std::array<const char*, 4> BONUS_APPEAR_AKKORDS = {"bonus_appear_1", "bonus_appear_2",
                                                                       "bonus_appear_3", "bonus_appear_4"};
  static constexpr std::array<const char*, 4> NOTIFICATIONS = {NOTIFICATION_01, NOTIFICATION_02, NOTIFICATION_03,
                                                                NOTIFICATION_04};
  // Indices 0 to 3 match NOTIFICATIONS, and index 4 adds BOSS_CLAP.
  static constexpr std::array<const char*, 5> NO_BOSS_CLAP_SOUNDS = {NOTIFICATION_01, NOTIFICATION_02,
                                                                      NOTIFICATION_03, NOTIFICATION_04, BOSS_CLAP};
  // By star count: none for 0.
  static constexpr std::array<const char*, 4> STARS = {"", STAR_1, STAR_2, STAR_3};
  // These ids have no constants of their own; index 0 to 4 gives the endings 1 to 5.
  static constexpr std::array<const char*, 5> MOTION_IDLE = {"motion_idle_1", "motion_idle_2", "motion_idle_3",
                                                              "motion_idle_4", "motion_idle_5"};
  // Paired with SOUNDS_COMMON_DATA in BuiltinSoundLoader's constructor.
  static constexpr std::array<const char*, 3> COMMON_MOST_USED = {CLICK, WINDOW_OPEN_CLOSE, WIN_JINGLE};
  // Paired with SOUNDS_FIELD_CORE. The size has to match the entries: one too many does not
  // compile, while one too few leaves a null pointer that listOf would turn into a std::string.
  static constexpr std::array<const char*, 17> FIELD_MOST_USED = {
      SWAP,       BOMB_STONE,      BONUS_APPEAR,    BONUS_CREATED,   STONE_EXPLOSION, LINE_STONE,
      SUPER_STONE, STONE_FALL,     NOTIFICATION_01, NOTIFICATION_02, NOTIFICATION_03, NOTIFICATION_04,
      COMBINATION_01, COMBINATION_02, COMBINATION_03, COMBINATION_04, COMBINATION_05};

  // The sound of cascade step 1 to COMBINATIONS_COUNT; callers cap the
  // step. A step outside gives the empty id, which plays nothing.
  static std::string_view getCombinationSoundId(int step) {
    // Step 3 reads index 2 and gives "combination_03"; steps 0 and 6 fail the range check before
    // the array is touched. The view points at a string literal, so it stays valid for the whole
    // run.
    return step >= 1 && step <= COMBINATIONS_COUNT ? COMBINATIONS[step - 1] : "";
  }
};

}  // namespace vantrel::sound
