/*
 * Lets ink on the cells soak into the stones above it turn by turn, and keeps the level's ink
 * total in step. A cycle end passes through doExecuteCycleEnd, which notes its reason;
 * internalExecuteCycleEndMechanic then has fillInkElements advance the cell counters, queues view
 * actions for what soaked in and recounts. The total in _inkElementCount changes by a recount in
 * updateInkElementsCount or by a known amount in addInkCount, and both pass it on to the level
 * counter. The injected pointers start as null, so the methods test them before use.
 */
#include "vantrel/game/controllers/InkController.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LayerTally.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/selector/INK_ELEMENT_STONES.h"
#include "vantrel/game/selector/INK_FOR_CONTROLLER.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/cells/INK_CELLS.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/BossDamageAction.h"
#include "vantrel/game/timeline/actions/view/InkElementCreateAction.h"
#include "vantrel/game/timeline/actions/view/UpdateCellsAction.h"
#include "vantrel/game/timeline/actions/view/UpdateCounterAction.h"
#include "vantrel/game/timeline/actions/view/UpdateStonesAction.h"

namespace vantrel::game::controllers {

using selector::SelectType;
namespace view = timeline::actions::view;

// The cycle end's lists keep their room from one board's controller to the
// next one's.
namespace {
struct SoakedTag;
using SpareCells = foundation::memory::SpareVectors<std::shared_ptr<GameCell>, SoakedTag>;
using SparePlaces = foundation::memory::SpareVectors<GameCell*, SoakedTag>;
using SpareStones = foundation::memory::SpareVectors<std::shared_ptr<GameStone>, SoakedTag>;
}  // namespace

InkController::InkController()
    : _tempCells(SpareCells::take()),
      _soaked(SpareCells::take()),
      _soakedCells(SparePlaces::take()),
      _soakedStones(SpareStones::take()) {
  // A spare may be short, or none left: a board's cells now, not at the
  // level's first soaking.
  constexpr auto board = static_cast<std::size_t>(FieldTable::DEFAULT_WIDHT) * FieldTable::DEFAULT_HEIGHT;
  for (CellList* list : {&_tempCells, &_soaked})
    if (list->capacity() < board) list->reserve(board);
  if (_soakedCells.capacity() < board) _soakedCells.reserve(board);
  if (_soakedStones.capacity() < board) _soakedStones.reserve(board);
}
InkController::~InkController() {
  SpareCells::give(_tempCells);
  SpareCells::give(_soaked);
  SparePlaces::give(_soakedCells);
  SpareStones::give(_soakedStones);
}

selector::INK_FOR_CONTROLLER* InkController::inkSelector() {
  static selector::INK_FOR_CONTROLLER instance;
  return &instance;
}

selector::INK_ELEMENT_STONES* InkController::inkElementSelector() {
  static selector::INK_ELEMENT_STONES instance;
  return &instance;
}

selector::cells::INK_CELLS* InkController::inkCellSelector() {
  static selector::cells::INK_CELLS instance;
  return &instance;
}

// Set-up asks with cycleTurn false and gets the shorter list of obstacles; the cycle turn also
// counts ghosts and covering columns. A counter under a ghost therefore survives updateInkCounter
// but is put back to 0 by fillInkElements.
bool InkController::blocksInk(const GameCell& cell, const GameStone& stone, bool cycleTurn) {
  // A net blocks only while its stone has no ink element: once there is a first level, ink goes on
  // soaking towards the second through the net.
  if (stone.isSand() || stone.isAmber() || (stone.isNet() && !stone.isInkElement())) return true;
  const StoneType* kind = stone.stoneType();
  if (kind == StoneType::PLATE) return true;
  if (!cycleTurn) return false;
  if (kind == StoneType::GHOST) return true;
  // A standing column keeps ink off the cells it covers completely.
  const auto& column = cell.columnData;
  return column && !column->desroyed && column->cellHealth(&cell) == 0;
}

bool InkController::doExecuteCycleEnd(const std::string& reason, int levelState) {
  // Must be set before the base class runs, because internalExecuteCycleEndMechanic reads it to
  // choose between BREAK and NONE.
  _breakOnSpawn = reason != timeline::ICycleEndController::USER_MOVE;
  return CycleStartEndMechanicBase::doExecuteCycleEnd(reason, levelState);
}

InkController::StoneList& InkController::selectStones(selector::IStoneSelector* selector, StoneList& list) {
  list.clear();
  if (_field) _field->selectStones(selector, SelectType::ALL_FIELD, nullptr, list);
  return list;
}

InkController::CellList& InkController::selectCells(selector::cells::ICellSelector* selector, CellList& list) {
  list.clear();
  if (_field) _field->selectCells(selector, SelectType::ALL_FIELD, nullptr, list);
  return list;
}

// The tallies can only prove a zero. As soon as either holds something the board itself is walked,
// since they are not kept per board.
int InkController::countInk() const {
  if (!_field) return 0;
  // No ink and no ink element on any board: nothing to count.
  if (inkTally.held == 0 && inkElementTally.held == 0) {
#ifdef M3_TALLY_CHECK
    if (const int n = countInkOnBoard(); n != 0) {
      std::fprintf(stderr, "ink tallies read zero, the board holds %d\n", n);
      std::abort();
    }
#endif
    return 0;
  }
  return countInkOnBoard();
}

int InkController::countInkOnBoard() const {
  if (!_field) return 0;
  // One pass over the whole table, what the two selections below count:
  // every cell with ink (null cells too) and every live stone with an ink
  // element on a cell that is not null. It runs after every hit.
  const FieldTable::Cells& cells = *_field->table()->cells();
  const int width = cells.width();
  const int height = cells.height();
  int n = 0;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      const GameCell* cell = cells.getItemFast(x, y).get();
      if (!cell) continue;
      // Asked before the isNull test, so that ink on a null cell is counted while a stone there is
      // not.
      if (cell->hasInk()) ++n;
      if (cell->isNull) continue;
      const GameStone* stone = cell->getStone().get();
      // Counted on top of the cell: a cell with ink under a stone with an ink element adds 2, and
      // a second-level element still adds 1.
      if (stone && stone->isInkElement() && !stone->isDestroyed()) ++n;
    }
  }
  return n;
}

int InkController::selectInk() {
  const int n = static_cast<int>(selectStones(inkElementSelector(), _tempStones).size() +
                                 selectCells(inkCellSelector(), _tempCells).size());
  _tempStones.clear();
  _tempCells.clear();
  return n;
}

void InkController::updateInkElementsCount(bool onInitialise) {
  const int n = countInk();
  // Set ahead of the early return: the flag follows the board even when the number stays the same,
  // as after an addInkCount that already named the right total.
  _canExecute = n > 0;
  if (n == _inkElementCount) return;
  if (_counter) _counter->setCounterValue(INK_ELEMENT, n);
  // From 3 to 5 a BossDamageAction and an UpdateCounterAction are queued; from 0 to 2 only the
  // damage; from 5 to 4 neither, and just the level counter's value changes. With onInitialise the
  // damage is left out.
  if (n > _inkElementCount && _timeline) {
    if (!onInitialise)
      _timeline->addAction(foundation::memory::makeRecycled<timeline::actions::BossDamageAction>(nullptr), 0);
    if (_inkElementCount > 0)
      _timeline->addAction(foundation::memory::makeRecycled<view::UpdateCounterAction>(INK_ELEMENT), 0);
  }
  _inkElementCount = n;
}

void InkController::copyStateFrom(const InkController& real) {
  _canExecute = real._canExecute;
  _inkElementCount = real._inkElementCount;
  _breakOnSpawn = real._breakOnSpawn;
}

// Adds without looking at the board, so the caller must pass just the ink it laid. A later recount
// that comes to the same total then returns early and queues no second update. On a boss level the
// boss's own counter gets the new total too.
void InkController::addInkCount(int count) {
  _canExecute = true;
  _inkElementCount += count;
  if (_counter) _counter->setCounterValue(INK_ELEMENT, _inkElementCount);
  if (_bossFight && _bossFight->isBossLevel())
    if (auto bossCounter = _bossFight->bossCounter()) bossCounter->setCounterValue(INK_ELEMENT, _inkElementCount);
  if (_timeline) _timeline->addAction(foundation::memory::makeRecycled<view::UpdateCounterAction>(INK_ELEMENT, count), 0);
}

void InkController::updateInkCounter() {
  _tempCells.clear();
  if (!_field) return;
  _field->selectCells(inkSelector(), SelectType::ACTIVE_FIELD, nullptr, _tempCells);
  for (const auto& cell : _tempCells) {
    // A cell without a stone has nothing to soak into yet.
    const GameStone* stone = cell->getStone().get();
    if (stone && blocksInk(*cell, *stone, false) && cell->inkCounter != 0) {
      cell->inkCounter = 0;
      CompactBoard::valuesWritten(*cell);
    }
  }
  _tempCells.clear();
}

InkController::CellList& InkController::fillInkElements() {
  _soaked.clear();
  _tempCells.clear();
  if (!_field) return _soaked;
  _field->selectCells(inkSelector(), SelectType::ACTIVE_FIELD, nullptr, _tempCells);
  // The turn writes only the ink cells and their stones: the fall step is
  // told each one it writes, and keeps its answers for the rest.
  AbstractStonePathfinder* finder = _timeline && _timeline->factory ? _timeline->factory->fallController : nullptr;
  for (const auto& cell : _tempCells) {
    GameStone* stone = cell->getStone().get();
    if (!stone) continue;
    if (blocksInk(*cell, *stone, true)) {
      // A blocked turn throws the progress away: ink that stood at 3 starts from 0 once the
      // obstacle is gone.
      if (cell->inkCounter > 0) {
        cell->inkCounter = 0;
        CompactBoard::valuesWritten(*cell);
        if (finder) finder->placeTouched(cell->posX(), cell->posY());
      }
      continue;
    }
    // From 0 the counter reads 1, 2, 3 and the ink soaks in on the fourth turn; ink laid with the
    // counter at 1 needs three.
    ++cell->inkCounter;
    CompactBoard::valuesWritten(*cell);
    if (finder) finder->placeTouched(cell->posX(), cell->posY());
    // On an empty place the count goes on until a stone arrives.
    if (cell->inkCounter < MOVES_BEFORE_INK_ELEMENT || stone->stoneType() == StoneType::EMPTY) continue;
    // After a wait on an empty place the counter can stand above 4, and a stone that arrives then
    // soaks on its first unblocked turn.
    ++stone->inkElementLevel;
    cell->inkLevel = 0;
    // A first-level element leaves the counter at 1, so the second level is three turns away (2,
    // 3, 4); from level 2 on it is set to 0.
    cell->inkCounter = stone->inkElementLevel < 2 ? 1 : 0;
    _soaked.push_back(cell);
  }
  _tempCells.clear();
  return _soaked;
}

InkController::StoneList& InkController::getStones(const CellList& cells, StoneList& stones) const {
  stones.clear();
  for (const auto& cell : cells)
    if (cell && cell->getStone()) stones.push_back(cell->getStone());
  return stones;
}

std::string InkController::internalExecuteCycleEndMechanic() {
  const CellList& soaked = fillInkElements();
  if (soaked.empty()) return NONE;
  _soakedCells.clear();
  for (const auto& cell : soaked) _soakedCells.push_back(cell.get());
  if (_timeline) {
    auto create = foundation::memory::makeRecycled<view::InkElementCreateAction>(_soakedCells);
    _timeline->addAction(create, 0);
    // The cells and stones are refreshed only when the creation action has run its length, so the
    // view does not show the result early.
    const float duration = create->getDuration();
    _timeline->addAction(foundation::memory::makeRecycled<view::UpdateCellsAction>(_soakedCells), duration);
    _timeline->addAction(
        foundation::memory::makeRecycled<view::UpdateStonesAction>(getStones(soaked, _soakedStones)), duration);
    _soakedStones.clear();
  }
  _soakedCells.clear();
  _soaked.clear();
  // A recount, not addInkCount, because soaking takes the cell's ink away as it raises the stone's
  // element, and only the board tells the new sum.
  updateInkElementsCount(false);
  return _breakOnSpawn ? BREAK : NONE;
}

// A dependency is named twice, in the vars text and in the field calls; both names and the member
// have to change together.
INJECT_CLASS(InkController, "com.tramlo.vantrel.game.controllers.InkController",
    "com.tramlo.vantrel.game.controllers.CycleStartEndMechanicBase",
    R"({"vars":[{"name":"_bossFight","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossFightController"},)"
    R"({"name":"_counter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
    R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_timeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}]})")
    .ctor<>()
    .field("_bossFight", &InkController::_bossFight)
    .field("_counter", &InkController::_counter)
    .field("_field", &InkController::_field)
    .field("_timeline", &InkController::_timeline);

}  // namespace vantrel::game::controllers
