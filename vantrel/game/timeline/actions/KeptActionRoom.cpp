// The set-up fills of the model actions' spare lists and blocks, apart from
// their hot code: that is then compiled as it was without them (a second
// caller of a spare store's give would take it out of line there).
#include <memory>
#include <string>

#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/KeptRoom.h"
#include "vantrel/game/timeline/actions/BlockersUpdateBossHealthAction.h"
#include "vantrel/game/timeline/actions/ConveyorMoveAction.h"
#include "vantrel/game/timeline/actions/FallStonesSetLockAction.h"
#include "vantrel/game/timeline/actions/GhostSpawnAction.h"
#include "vantrel/game/timeline/actions/ShuffleAction.h"
#include "vantrel/game/timeline/actions/SpawnBlockersAction.h"
#include "vantrel/game/timeline/actions/SwapblockMoveAction.h"
#include "vantrel/game/timeline/actions/UnlockFallAction.h"
#include "vantrel/game/timeline/actions/UnlockStonesAction.h"
#include "vantrel/game/timeline/actions/view/ConveyorMoveViewAction.h"
#include "vantrel/graphics/wrapperAnimators/ContainerConveyorAnimator.h"

namespace vantrel::game::timeline::actions {

namespace {
constexpr std::size_t BOARD = static_cast<std::size_t>(FieldTable::DEFAULT_WIDHT) * FieldTable::DEFAULT_HEIGHT;
}  // namespace

void UnlockFallAction::keepRoom() {
  // Unlocks of several stones waiting at once in a big cascade.
  constexpr std::size_t PEAK_MORE = 32;
  keptRoom::keepLists<MoreStones>(PEAK_MORE, MORE_ROOM);
}

void UnlockStonesAction::keepRoom() {
  // Every place of a board may wait on its unlock at once.
  keptRoom::keepLists<SpareStones>(BOARD, LIST_ROOM);
}

void GhostSpawnAction::keepRoom() {
  // The spawns filed before the first runs.
  constexpr std::size_t PEAK_SPAWNS = 8;
  keptRoom::keepLists<SpareStones>(PEAK_SPAWNS, GHOSTS_ROOM);
}

void ShuffleAction::keepRoom() {
  // The controller's list, this action's and its start's and reverse's: each
  // a board's stones.
  constexpr std::size_t SHUFFLE_LISTS = 4;
  keptRoom::topUpLists<foundation::memory::SpareVectors<std::shared_ptr<GameStone>, ShuffleAction>>(SHUFFLE_LISTS,
                                                                                                    BOARD);
}

void SpawnBlockersAction::keepRoom() {
  // A spawn's stones (the boss throws a few).
  constexpr std::size_t STONES_ROOM = 16;
  constexpr std::size_t PEAK_SPAWNS = 4;
  keptRoom::topUpLists<Spares>(PEAK_SPAWNS, STONES_ROOM);
  keptRoom::keepBlocks<SpawnBlockersAction>(PEAK_SPAWNS, nullptr, StoneList{});
}

void BlockersUpdateBossHealthAction::keepRoom() {
  // A spawn's, and each spreading mechanic's, filed at once.
  constexpr std::size_t STONES_ROOM = 16;
  constexpr std::size_t PEAK_UPDATES = 8;
  keptRoom::topUpLists<SpareStones>(PEAK_UPDATES, STONES_ROOM);
  keptRoom::keepBlocks<BlockersUpdateBossHealthAction>(PEAK_UPDATES, std::string(), std::shared_ptr<GameStone>());
}

void ConveyorMoveAction::keepRoom(std::size_t belts) {
  // Lists given back hold what a move had: each set-up gives the room anew.
  keptRoom::giveListsRoom<foundation::memory::SpareVectors<List::value_type>>(2, belts);
  keptRoom::keepBlocks<ConveyorMoveAction>(2, List{});
  // Each move files its view at once.
  keptRoom::keepBlocks<view::ConveyorMoveViewAction>(2, List{});
  // Its view animates every belt, the last move's maybe still running.
  keptRoom::keepBlocks<view::ConveyorMoveViewAction::Animator>(2 * belts, nullptr, nullptr);
  keptRoom::keepBlocks<FallStonesSetLockAction>(4, true);
}

void SwapblockMoveAction::keepRoom(std::size_t blocks) {
  keptRoom::giveListsRoom<foundation::memory::SpareVectors<List::value_type, SwapblockMoveAction>>(2, blocks);
  keptRoom::keepBlocks<SwapblockMoveAction>(2, List{});
}

}  // namespace vantrel::game::timeline::actions
