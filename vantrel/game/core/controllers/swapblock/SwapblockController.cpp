/*
 * Carries fences along their path cells at the end of a cycle once their checker says they are
 * due. setupSource builds the blocks from the field, the cycle start looks for a block that is
 * due, and the cycle end works out paths, shifts the fence data between cells and queues the
 * timeline action. A block's moved count and current cell are its memory between cycles.
 * initialise has to run before play, because it gives the checkers their injected members.
 */
#include "vantrel/game/core/controllers/swapblock/SwapblockController.h"

#include <algorithm>

#include "foundation/Cc.h"
#include "foundation/memory/Recycler.h"
#include "foundation/misc/ArrayUtils.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/game/PathItemPool.h"
#include "vantrel/game/core/controllers/platform/activation/TypeMove.h"
#include "vantrel/game/core/controllers/swapblock/Swapblock.h"
#include "vantrel/game/core/controllers/swapblock/activation/SwapblockPeriodicalActivationChecker.h"
#include "vantrel/game/core/controllers/swapblock/activation/SwapblockTypeActivation.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/cells/SWAPBLOCK_CELLS.h"
#include "vantrel/game/stonesComponents/SwapblockData.h"
#include "vantrel/game/stonesComponents/SwapblockDataContainer.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/SwapblockMoveAction.h"
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"
#include "vantrel/misc/sort/SwapblockSorter.h"

namespace vantrel::game::core::controllers::swapblock {

using platform::activation::TypeMove;
using selector::SelectType;

namespace {

std::string at(int x, int y) { return data::Position::text(x, y); }

}  // namespace

SwapblockController::SwapblockController() {
  _checkers[activation::SwapblockTypeActivation::PERIODICAL] =
      std::make_shared<activation::SwapblockPeriodicalActivationChecker>();
}

SwapblockController::~SwapblockController() = default;

void SwapblockController::initialise() {
  if (!_injector) return;
  // The constructor makes the checkers by hand, so their members are filled here. Without this the
  // periodical checker has no counter and its check answers false for each block.
  for (auto& [kind, checker] : _checkers) _injector->injectInto(checker);
}

void SwapblockController::destroy() {}

// Null for a kind with no checker; availableMove and stepsMove turn that into "not due" and 0
// steps.
activation::SwapblockBaseActivationChecker* SwapblockController::getChecker(int kind) const {
  auto found = _checkers.find(kind);
  return found == _checkers.end() ? nullptr : found->second.get();
}

// `next` is the total of steps since the start, not a position. On 4 cells a round path turns 5
// into 1, while a back-and-forth one maps 0 to 9 onto 0, 1, 2, 3, 2, 1, 0, 1, 2, 3.
int SwapblockController::getNexIndex(int next, int length, int typeMove) {
  if (length <= 0 || next < 0) return -1;
  switch (typeMove) {
    case TypeMove::FORWARD:
      return next < length ? next : -1;
    case TypeMove::ROUND:
      return next % length;
    case TypeMove::FORWARD_BACKWARD: {
      if (next < length) return next;
      const int a = length - 1;
      // A walk of one position has nowhere to turn; such paths are refused at set-up.
      if (a == 0) return 0;
      // r numbers the legs after the first one out; even legs run back and odd legs run forward.
      // With length 4, a is 3: next 5 gives r 0 and 3 + 3 - 5 = 1, next 8 gives r 1 and 8 - 6 = 2.
      const int r = (next - length) / a;
      return r % 2 == 1 ? next - a * (r + 1) : a + a * (r + 1) - next;
    }
    default:
      return -1;
  }
}

std::string SwapblockController::invalidReason(const stonesComponents::SwapblockData& data) const {
  // A block that does not travel needs no valid path, so the rest of its data goes unchecked.
  if (!data.movable) return {};
  if (data.typeActivation != activation::SwapblockTypeActivation::PERIODICAL)
    return "activation kind " + std::to_string(data.typeActivation) + " is not 1";
  if (data.typeMove < TypeMove::FORWARD || data.typeMove > TypeMove::ROUND)
    return "move type " + std::to_string(data.typeMove) + " is not 1, 2 or 3";
  if (data.distance < 0) return "distance " + std::to_string(data.distance) + " is negative";
  // data.path leaves out the block's own cell, which build puts first, so an empty list means a
  // path of one position.
  if (data.typeMove == TypeMove::FORWARD_BACKWARD && data.path.empty())
    return "it goes back and forth on a path of one position";
  for (const auto& position : data.path) {
    if (!position) return "a path position is missing";
    if (!_field->table()->getCell(position->x, position->y))
      return "path position " + at(position->x, position->y) + " is off the board";
  }
  return {};
}

void SwapblockController::setupSource() {
  _swapblocks.clear();
  _canExecute = false;
  if (!_field) return;
  selector::cells::SWAPBLOCK_CELLS condition;
  std::vector<GameCell*> cells;
  _field->table()->selectCells(&condition, SelectType::ALL_FIELD, nullptr, cells);
  for (GameCell* cell : cells) build(cell);
  // Room for a cycle end's lists before the first one runs. A block's path
  // and the scratch list trade places on every move: all take the longest.
  _moved.reserve(_swapblocks.size());
  // A path holds the starting cell plus one item per step, so distances 2 and 4 give room for 5
  // items everywhere. The inner max keeps a negative distance, still present on a refused block,
  // from becoming a huge size.
  std::size_t longest = 0;
  for (const auto& swapblock : _swapblocks)
    longest = std::max(longest, static_cast<std::size_t>(std::max(swapblock->getData()->distance, 0)) + 1);
  for (const auto& swapblock : _swapblocks) swapblock->path.reserve(longest);
  _pathScratch.reserve(longest);
  vantrel::misc::sort::SwapblockSorter<Swapblock> sorter;
  // The order set here is the one in which the cycle methods walk the blocks.
  vantrel::misc::ArrayUtils::sortArray(_swapblocks, sorter);
  _canExecute = !cells.empty();
  if (_canExecute) timeline::actions::SwapblockMoveAction::keepRoom(_swapblocks.size());
}

// `cell` must already have a swapblocks container; setupSource passes the cells picked by its
// condition.
void SwapblockController::build(GameCell* cell) {
  // A copy: the container changes as blocks move.
  const auto blocks = cell->swapblocks->swapblocks;
  for (const auto& data : blocks) {
    if (!data) continue;
    const std::string reason = invalidReason(*data);
    if (!reason.empty()) {
      // The fence stays where the level puts it; it just never travels.
      Cc::logch(CHANNEL, "[ERROR] swap block at " + at(cell->posX(), cell->posY()) + " stays put: " + reason);
      // Written to the shared data, so the cycle methods skip the block and a later set-up finds
      // it unmovable without logging again.
      data->movable = false;
    }
    auto swapblock = std::make_shared<Swapblock>(data);
    // Done for refused blocks too: cameraWasChanged and the out-of-area branch call moved on them
    // as well, which writes these names.
    activation::SwapblockPeriodicalActivationChecker::internNames(*swapblock);
    swapblock->currentCell = cell;
    swapblock->addPathCell(cell);
    // A null keeps the slot of an unusable position, so path indexes still line up.
    for (const auto& position : data->path)
      swapblock->addPathCell(position ? _field->table()->getCell(position->x, position->y) : nullptr);
    _swapblocks.push_back(swapblock);
    if (!reason.empty()) continue;
    if (auto* checker = getChecker(data->typeActivation)) checker->add(swapblock.get());
  }
}

void SwapblockController::executeCycleStartMechanic() {
  _executeCycleEnd = false;
  for (const auto& swapblock : _swapblocks) {
    if (outActiveArea(*swapblock) || !swapblock->getData()->movable || !availableMove(*swapblock)) continue;
    // One due block is enough to ask for the cycle end, which tests the blocks again itself.
    _executeCycleEnd = true;
    if (_gameTimeline) _gameTimeline->addAction(foundation::memory::makeRecycled<timeline::actions::view::DeactivateFieldAction>(SWAPLOCK), 0);
    break;
  }
}

// Restarts the wait of the periodical blocks without moving them. moved also advances the period
// counter, so the next entry of the list applies, just as after a real journey.
void SwapblockController::cameraWasChanged() {
  if (!_canExecute) return;
  auto* periodical = getChecker(activation::SwapblockTypeActivation::PERIODICAL);
  for (const auto& swapblock : _swapblocks)
    if (swapblock->getData()->typeActivation == activation::SwapblockTypeActivation::PERIODICAL)
      periodical->moved(swapblock.get());
}

bool SwapblockController::outActiveArea(const Swapblock& swapblock) const {
  const GameCell* cell = swapblock.currentCell;
  // A block without a current cell counts as outside.
  return !cell || !_field->checkStoneInActiveField(cell->posX(), cell->posY(), SelectType::ACTIVE_FIELD);
}

bool SwapblockController::availableMove(Swapblock& swapblock) {
  auto* checker = getChecker(swapblock.getData()->typeActivation);
  return checker && checker->check(&swapblock);
}

int SwapblockController::stepsMove(Swapblock& swapblock) {
  auto* checker = getChecker(swapblock.getData()->typeActivation);
  return checker ? checker->steps(&swapblock) : 0;
}

std::string SwapblockController::internalExecuteCycleEndMechanic() {
  _moved.clear();
  for (const auto& swapblock : _swapblocks) {
    if (outActiveArea(*swapblock)) {
      // Restarting the wait each cycle means a block's period begins to run only once it is inside
      // the active area.
      if (auto* checker = getChecker(swapblock->getData()->typeActivation)) checker->moved(swapblock.get());
      continue;
    }
    if (!swapblock->getData()->movable || !availableMove(*swapblock)) continue;
    // The old items go back to the pool before new ones are drawn from it.
    PathItemPool::releasePathItems(swapblock->path);
    // Filled in a kept list and swapped in: both keep their room, and the
    // old path goes when the new one is made, as an assignment let it go.
    _pathScratch.clear();
    fillMovePath(*swapblock, _pathScratch);
    swapblock->path.swap(_pathScratch);
    _pathScratch.clear();
    // A single item is just the starting cell, so the block has not travelled.
    if (swapblock->path.size() >= 2) _moved.push_back(swapblock);
  }
  // Runs even with nothing to move, because it also clears the checkers.
  move();
  if (_moved.empty()) return NONE;
  if (_gameTimeline) _gameTimeline->addAction(foundation::memory::makeRecycled<timeline::actions::SwapblockMoveAction>(_moved), 0);
  return BREAK;
}

// Not a plain query: it advances the block's moved count and sets its steps and current cell, so a
// second call continues from where the first ended.
SwapblockController::PathList SwapblockController::getMovePath(Swapblock& swapblock) {
  PathList items;
  fillMovePath(swapblock, items);
  return items;
}

void SwapblockController::fillMovePath(Swapblock& swapblock, PathList& items) {
  const stonesComponents::SwapblockData& data = *swapblock.getData();
  const int n = data.distance * stepsMove(swapblock);
  swapblock.steps = n;
  if (n >= 0) items.reserve(static_cast<std::size_t>(n) + 1);
  const auto& cells = swapblock.getPathCells();
  const int length = static_cast<int>(cells.size());
  // Step 0 records the starting cell without advancing the count. On a round path of 5 with count
  // 3 and n 2, the counts 3, 4, 5 give the cells 3, 4 and 0.
  for (int k = 0; k <= n; ++k) {
    swapblock.addMoveCount(k == 0 ? 0 : 1);
    const int index = getNexIndex(swapblock.getMovedCount(), length, data.typeMove);
    // Past the end of a forward path the count stays one beyond it. On 3 cells with count 2, the
    // path gets one item and the count becomes 3, so later calls return here with an empty path.
    if (index == -1) return;
    GameCell* cell = cells[static_cast<std::size_t>(index)];
    if (!cell) {
      // Stop at the last position on the board.
      if (k > 0) swapblock.addMoveCount(-1);
      return;
    }
    // After the loop this is the last cell reached, which outActiveArea tests in the next cycle.
    swapblock.currentCell = cell;
    items.push_back(PathItemPool::getItem(cell->posX(), cell->posY(), true, false));
  }
  return;
}

// Needs paths of at least two items, as internalExecuteCycleEndMechanic ensures. Only the first
// and last cells change; those passed on the way keep their containers.
void SwapblockController::move() {
  FieldTable* table = _field->table();
  for (const auto& swapblock : _moved) {
    const auto& first = swapblock->path.front();
    const auto& last = swapblock->path.back();
    GameCell* from = table->getCell(first->posX, first->posY);
    GameCell* to = table->getCell(last->posX, last->posY);
    // Removal comes before adding because both cells can be the same: two steps back and forth on
    // 2 cells visit 0, 1, 0. Adding first would let the removal take the fence away. The block
    // holds its own reference, so the data outlives the removal.
    if (from && from->swapblocks) from->swapblocks->remove(swapblock->getData().get());
    if (to) {
      if (!to->swapblocks) to->swapblocks = foundation::memory::makeRecycled<stonesComponents::SwapblockDataContainer>();
      to->swapblocks->add(swapblock->getData());
    }
    // The checker exists, since availableMove needed it for the block to get here.
    getChecker(swapblock->getData()->typeActivation)->moved(swapblock.get());
  }
  for (auto& [kind, checker] : _checkers) checker->clear();
}

// _injector and _gameTimeline are marked optional, which is why their uses test for null; without
// a timeline the fences still change cells but no action is queued.
INJECT_CLASS(SwapblockController, "com.tramlo.vantrel.game.core.controllers.swapblock.SwapblockController",
             "com.tramlo.vantrel.game.controllers.CycleStartEndMechanicBase",
             R"({"vars":[)"
             R"({"name":"_injector","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"inject.Injector"},)"
             R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_gameTimeline","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}],)"
             R"("methods":[{"name":"initialise","metadata":[{"name":"PC","value":[]}],"type":null},)"
             R"({"name":"destroy","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_injector", &SwapblockController::_injector)
    .field("_field", &SwapblockController::_field)
    .field("_gameTimeline", &SwapblockController::_gameTimeline)
    .method("initialise", &SwapblockController::initialise)
    .method("destroy", &SwapblockController::destroy);

}  // namespace vantrel::game::core::controllers::swapblock
