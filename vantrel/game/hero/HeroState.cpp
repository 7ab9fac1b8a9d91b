/*
 * Defines the table of state descriptions and the public pointers to its rows. A row says which
 * label to play, whether it loops, and which state follows when a one-shot ends. Heroes register
 * states and transitions under these pointers, so a state's identity is the address of its row and
 * not its label. BaseState reads the label, the repeat flag and the follow-up from the row when it
 * runs.
 */
#include "vantrel/game/hero/HeroState.h"

#include "vantrel/game/hero/state/StateDescription.h"

namespace vantrel::game::hero {

namespace {

using state::StateDescription;

// Built in this order: each follow-up exists before the row that names it.
// Columns: label, follow-up, repeat, priority, may be queued, repeatedFintished.
const StateDescription kAllStates("All_STATES", nullptr);
// A repeating row has a null follow-up, since BaseState gives a loop no completion callback: such
// a state lasts until something else asks for a transition.
const StateDescription kIdle("characterPassiveIdle", nullptr, true, 0);
// The short form leaves the remaining columns to the constructor's defaults.
const StateDescription kIdleAction("characterIdle", &kIdle);
const StateDescription kLast5MovesIdle("last5MovesIdle", nullptr, true, 1);
const StateDescription kLast5MovesActionToWin("last5MovesLastActionToWin", nullptr, false, 1, true);
// Intro and loop pair: last5Moves plays once, then its follow-up last5MovesIdle repeats. The
// blocker, item, bonus and boss damage rows are paired in the same way.
const StateDescription kLast5Moves("last5Moves", &kLast5MovesIdle, false, 1, true);
const StateDescription kLastActionToWin("lastActionToWin", nullptr, false, 1, true);
// Same label as the row above, but looping. Being a separate object, it is a separate state.
const StateDescription kLastActionToWinRepeat("lastActionToWin", nullptr, true, 1, true);
const StateDescription kChangeStage12("changeSTG12", &kIdle, false, 1, true);
const StateDescription kChangeStage23("changeSTG23", &kIdle, false, 1, true);
// A one-shot without a follow-up: when it ends, BaseState marks it finished and hands the machine
// a null state.
const StateDescription kPlayerLose("playerLoser", nullptr, false, 1, true);
const StateDescription kBlockerIdle("characterBlockerIdle", nullptr, true, 2, false, false);
// The blocker sequence: prepareSpawnBlocker runs into the looping characterBlockerIdle, which
// waits until spawnBlocker or abortSpawnBlocker is requested. Either of those returns to kIdle.
const StateDescription kPrepareSpawnBlocker("prepareSpawnBlocker", &kBlockerIdle, false, 2, true);
const StateDescription kSpawnBlocker("spawnBlocker", &kIdle, false, 2);
const StateDescription kAbortSpawnBlocker("abortSpawnBlocker", &kIdle, false, 2);
const StateDescription kCollectItemIdle("collectingItemIdle", nullptr, true, 2);
const StateDescription kCollectItem("collectingItem", &kCollectItemIdle, false, 2);
const StateDescription kCollectItemFinish("collectingItemFinished", &kIdle, false, 2);
const StateDescription kSuccessfulMove("successfulMove", &kIdle, false, 1);
// Unlike collectingItem, this has no idle loop to follow it, so collectingPosterFinished has to be
// requested before the character gets back to kIdle.
const StateDescription kCollectPoster("collectingPoster", nullptr, false, 2);
const StateDescription kCollectPosterFinish("collectingPosterFinished", &kIdle, false, 2);
const StateDescription kSpawnBonusIdle("idleSpawnBooster", nullptr, true, 2);
const StateDescription kPrepareSpawnBonus("prepareSpawnBooster", &kSpawnBonusIdle, false, 2, true);
const StateDescription kSpawnBonus("spawnBooster", &kIdle, false, 2);
const StateDescription kDamage("damage", &kIdle, false, 2);
// Repeats the values of kIdle on purpose of identity: a hero that registered BOSS_AI_IDLE has no
// state under IDLE, so follow-ups in the boss rows must name boss rows.
const StateDescription kBossAiIdle("characterPassiveIdle", nullptr, true, 0);
const StateDescription kBossAiDamageIdle("damageIdle", nullptr, true, 0);
// Shares the label "damage" with kDamage but ends elsewhere: kDamage goes to kIdle, this one to
// the damageIdle loop, which kBossAiDamageOut later leaves for kBossAiIdle.
const StateDescription kBossAiDamage("damage", &kBossAiDamageIdle, false, 2);
const StateDescription kBossAiDamageOut("damageOut", &kBossAiIdle, false, 2);
const StateDescription kClick1("characterClick1", &kIdle, false, 2);
const StateDescription kClick2("characterClick2", &kIdle, false, 2);
const StateDescription kClick3("characterClick3", &kIdle, false, 2);
const StateDescription kCharacterIn("characterIn", &kIdle, false, 2);
const StateDescription kCharacterOut("characterOut", nullptr, false, 2);

}  // namespace

// Addresses only, so they hold before any dynamic initialisation runs.
const HeroState::Desc HeroState::ALL_STATES = &kAllStates;
// These pointers can be stored early, but a row's fields may be read only once the row itself has
// been constructed. A new state needs a row above, a pointer here and a declaration in the class.
const HeroState::Desc HeroState::IDLE = &kIdle;
const HeroState::Desc HeroState::IDLE_ACTION = &kIdleAction;
const HeroState::Desc HeroState::LAST_5_MOVES_IDLE = &kLast5MovesIdle;
const HeroState::Desc HeroState::LAST_5_MOVES_ACION_TO_WIN = &kLast5MovesActionToWin;
const HeroState::Desc HeroState::LAST_5_MOVES = &kLast5Moves;
const HeroState::Desc HeroState::LAST_ACTION_TO_WIN = &kLastActionToWin;
const HeroState::Desc HeroState::LAST_ACTION_TO_WIN_REPEAT = &kLastActionToWinRepeat;
const HeroState::Desc HeroState::CHANGE_STAGE_12 = &kChangeStage12;
const HeroState::Desc HeroState::CHANGE_STAGE_23 = &kChangeStage23;
const HeroState::Desc HeroState::PLAYER_LOSE = &kPlayerLose;
const HeroState::Desc HeroState::BLOCKER_IDLE = &kBlockerIdle;
const HeroState::Desc HeroState::PREPARE_SPAWN_BLOCKER = &kPrepareSpawnBlocker;
const HeroState::Desc HeroState::SPAWN_BLOCKER = &kSpawnBlocker;
const HeroState::Desc HeroState::ABORT_SPAWN_BLOCKER = &kAbortSpawnBlocker;
const HeroState::Desc HeroState::COLLECT_ITEM_IDLE = &kCollectItemIdle;
const HeroState::Desc HeroState::COLLECT_ITEM = &kCollectItem;
const HeroState::Desc HeroState::COLLECT_ITEM_FINISH = &kCollectItemFinish;
const HeroState::Desc HeroState::SUCCESSFUL_MOVE = &kSuccessfulMove;
const HeroState::Desc HeroState::COLLECT_POSTER = &kCollectPoster;
const HeroState::Desc HeroState::COLLECT_POSTER_FINISH = &kCollectPosterFinish;
const HeroState::Desc HeroState::SPAWN_BONUS_IDLE = &kSpawnBonusIdle;
const HeroState::Desc HeroState::PREPARE_SPAWN_BONUS = &kPrepareSpawnBonus;
const HeroState::Desc HeroState::SPAWN_BONUS = &kSpawnBonus;
const HeroState::Desc HeroState::DAMAGE = &kDamage;
const HeroState::Desc HeroState::BOSS_AI_IDLE = &kBossAiIdle;
const HeroState::Desc HeroState::BOSS_AI_DAMAGE_IDLE = &kBossAiDamageIdle;
const HeroState::Desc HeroState::BOSS_AI_DAMAGE = &kBossAiDamage;
const HeroState::Desc HeroState::BOSS_AI_DAMAGE_OUT = &kBossAiDamageOut;
const HeroState::Desc HeroState::CLICK_1 = &kClick1;
const HeroState::Desc HeroState::CLICK_2 = &kClick2;
const HeroState::Desc HeroState::CLICK_3 = &kClick3;
const HeroState::Desc HeroState::CHARACTER_IN = &kCharacterIn;
const HeroState::Desc HeroState::CHARACTER_OUT = &kCharacterOut;

}  // namespace vantrel::game::hero
