/*
 * Finds the stones of a trial board that serve an open level goal and turns this into scores for
 * stones and combinations. updateGoal, or the quicker updateGoalOnBoard, records the goal stones
 * by cell; checkStone and the priority methods read that table and ask the goals themselves for a
 * cell it does not hold. A Walk marks a stretch of work in which the completion and checker of
 * each requirement are found once and shared by nested calls. Answers kept per stone kind outlast
 * a walk for as long as the same requirements name the kinds.
 */
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/GoalPriorityUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>
#include <utility>

#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/requirements/IRequirementChecker.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/checkers/CellColorChecker.h"
#include "vantrel/game/requirements/checkers/IceChecker.h"
#include "vantrel/game/requirements/checkers/StoneChecker.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/stonesComponents/DropData.h"

namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers {

GoalPriorityUtils::Walk::Walk(GoalPriorityUtils& owner) : _owner(owner) {
  // Walks nest, and the outermost one alone fills the states. The count rises even without a
  // controller, because the destructor takes one off in either case.
  if (_owner._walks++ > 0 || _owner._completeController == nullptr) return;
  _owner._goalStates.clear();
  _owner._liveGoals.clear();
  _owner._kindGoals.clear();
  _owner._goalColours.clear();
  _owner._iceGoal = false;
  bool inlined = true;
  for (const auto& requirement : _owner._requirements) {
    GoalState state;
    if (requirement) {
      // The checker is found once for both questions where the controller's
      // own completion test is the one asked.
      state.checker = _owner._completeController->findChecker(requirement->getType());
      state.complete = _owner.completeBy(*requirement, state.checker);
      if (!state.complete && state.checker != nullptr) {
        const std::size_t index = _owner._goalStates.size();
        _owner._liveGoals.push_back(index);
        // typeid asks for the exact class: a checker derived from one of these three may answer
        // differently, so it falls through to the last branch and is asked through its own method.
        const std::type_info& kind = typeid(*state.checker);
        if (kind == typeid(requirements::checkers::CellColorChecker)) {
          state.test = GoalTest::COLOUR;
          state.colour = requirements::checkers::CellColorChecker::goalColour(*requirement);
          _owner._goalColours.push_back(state.colour);
        } else if (kind == typeid(requirements::checkers::IceChecker)) {
          state.test = GoalTest::ICE;
          _owner._iceGoal = true;
        } else if (kind == typeid(requirements::checkers::StoneChecker)) {
          state.test = GoalTest::STONE_KIND;
          _owner._kindGoals.push_back(index);
        } else {
          // A single live goal of another kind turns the inline tests off for the whole walk.
          inlined = false;
        }
      }
    }
    // A null requirement gets a state as well, so that index i means the same goal in _goalStates
    // and _requirements.
    _owner._goalStates.push_back(state);
  }
  _owner._inlineGoals = inlined;
  // The kinds' answers stand while the same goals name the kinds.
  if (_owner._kindGoals != _owner._kindsFor) {
    _owner._kindsKnown = 0;
    _owner._kindsServing = 0;
    _owner._kindsFor = _owner._kindGoals;
  }
}

GoalPriorityUtils::Walk::~Walk() {
  // The states go when the outermost walk ends, since completion may change before the next one.
  // The kind goals and their masks stay, to be compared with the next walk's.
  if (--_owner._walks == 0) {
    _owner._goalStates.clear();
    _owner._liveGoals.clear();
    _owner._inlineGoals = false;
  }
}

GoalPriorityUtils::GoalPriorityUtils() = default;

GoalPriorityUtils::GoalPriorityUtils(GameField* field, GameField* cloneField,
                                     LevelCompleteController* completeController, BonusCollector* bonusCollector,
                                     RequirementList requirements)
    : _field(field),
      _cloneField(cloneField),
      _completeController(completeController),
      _requirements(std::move(requirements)),
      _bonusCollector(bonusCollector) {
  // A bare pointer is kept, so the field must go on holding this counter for as long as these
  // utilities read it.
  if (_field != nullptr) _counter = _field->getCounter().get();
  if (_completeController != nullptr) {
    _bonusBonusChecker = _completeController->findChecker("bonus_bonus");
    // True for the exact base class only; completeBy then passes on a checker already found
    // instead of having the controller look for it.
    _plainController = typeid(*_completeController) == typeid(LevelCompleteController);
  }
}

GoalPriorityUtils::~GoalPriorityUtils() = default;

namespace {

// Drops the low four address bits, which tend to be alike among allocated objects, and keeps the
// upper half of the product, so that cells close in memory spread over the table.
std::size_t goalHash(const GameCell* cell) {
  return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(cell) >> 4) * 0x9E3779B97F4A7C15ull >> 32);
}

}  // namespace

const GoalPriorityUtils::GoalSlot* GoalPriorityUtils::findGoal(const GameCell* cell) const {
  if (_goalCount == 0 || cell == nullptr) return nullptr;
  // The mask works as a remainder because the table's size is a power of two.
  const std::size_t mask = _goalSlots.size() - 1;
  for (std::size_t i = goalHash(cell) & mask;; i = (i + 1) & mask) {
    const GoalSlot& slot = _goalSlots[i];
    if (slot.cell == cell) return &slot;
    // A free slot ends the probe: addGoal would have put the cell here at the latest. This holds
    // because single entries are never removed, the table being cleared as a whole.
    if (slot.cell == nullptr) return nullptr;
  }
}

void GoalPriorityUtils::addGoal(GameCell* cell, GameStone* stone) {
  // The table holds twice the cells of the walk: a free slot is always met.
  const std::size_t mask = _goalSlots.size() - 1;
  for (std::size_t i = goalHash(cell) & mask;; i = (i + 1) & mask) {
    GoalSlot& slot = _goalSlots[i];
    if (slot.cell == nullptr || slot.cell == cell) {
      if (slot.cell == nullptr) {
        ++_goalCount;
        _takenSlots.push_back(i);
      }
      // Adding a cell a second time replaces its stone without raising the count or listing the
      // slot again.
      slot.cell = cell;
      slot.stone = stone;
      return;
    }
  }
}

// Makes room for a walk over the given half-open ranges and returns the number of places in them,
// 0 for an empty range. For 9 by 9 cells that is 81 places; twice that is 162, so the table gets
// 256 slots and the list of taken slots room for 128.
std::size_t GoalPriorityUtils::roomGoalSlots(int x0, int x1, int y0, int y1) {
  const std::size_t places =
      x1 > x0 && y1 > y0 ? static_cast<std::size_t>(x1 - x0) * static_cast<std::size_t>(y1 - y0) : 0;
  // Twice the places walked: the lookups only need a free slot.
  std::size_t slots = 16;
  while (slots < 2 * places) slots *= 2;
  // Grows but never shrinks. A new size changes the mask and with it the slot of each cell, so
  // this has to run while the table is empty, as it does after the clearing in both update
  // methods.
  if (_goalSlots.size() < slots) {
    _goalSlots.resize(slots);
    // At most half the slots are taken: one allocation, not one per doubling.
    _takenSlots.reserve(slots / 2);
  }
  return places;
}

// Rebuilds the table of goal stones and the marks for special drops from the trial board. A cell
// whose stone serves a goal is recorded; otherwise its special drops are looked at, and the first
// that serves a goal marks the cells along the fall.
void GoalPriorityUtils::updateGoal() {
  // Only the slots taken are cleared: the table is mostly free.
  for (const std::size_t taken : _takenSlots) _goalSlots[taken] = GoalSlot{};
  _takenSlots.clear();
  _goalCount = 0;
  _specialDrop.clear();
  if (_cloneField == nullptr || _cloneField->table() == nullptr) return;
  // Opened after the clearing and before namesNoStone, which answers yes for an empty table within
  // a walk but cannot tell outside one.
  Walk walk(*this);
  // The real cells, walked in place in selectCells' order (cells turn null
  // and back on some levels: a list could not be kept); those without a
  // stone are passed over below.
  FieldTable& table = *_cloneField->table();
  const FieldTable::CellRange range = table.cellRange(selector::SelectType::ACTIVE_FIELD);
  const FieldTable::Cells& grid = *table.cells();
  const std::size_t places = roomGoalSlots(range.x0, range.x1, range.y0, range.y1);
  // Often every goal is done or unchecked: no stone needs asking.
  const bool none = namesNoStone();
  // checkGoal's walk path, its tests made once for the whole board (this
  // class's own checkGoal only).
  GameField* board = _completeController != nullptr ? _completeController->field() : nullptr;
  const bool direct = !none && typeid(*this) == typeid(GoalPriorityUtils) && _completeController != nullptr &&
                      _goalStates.size() == _requirements.size();
  const FieldTable* boardTable = direct && board != nullptr && _inlineGoals ? board->table() : nullptr;
  // Three ways to one answer: checkGoal where a derived class may have changed it, the inline
  // tests where each live goal has one, and otherwise the live goals one by one.
  const auto serves = [&](GameStone* stone) {
    if (!direct) return checkGoal(stone);
    if (boardTable != nullptr) return inlineServes(boardTable, *stone);
    return board != nullptr && liveGoalServes(*board, *stone);
  };
  const auto visit = [&](GameCell* cell) {
    GameStone* stone = cell->getStone().get();
    if (stone == nullptr) return;
#ifdef M3_ALIGN_CHECK
    if (none && checkGoal(stone)) {
      std::fprintf(stderr, "GoalPriorityUtils: a stone served a goal where none could\n");
      std::abort();
    }
    if (!none && serves(stone) != checkGoal(stone)) {
      std::fprintf(stderr, "GoalPriorityUtils: the board's goal walk differs from checkGoal\n");
      std::abort();
    }
#endif
    if (!none && serves(stone)) {
      addGoal(cell, stone);
      return;
    }
    // Reached just for stones that serve no goal: a goal stone has returned above, so its cell's
    // drops start no marks.
    if (!cell->dropData || !cell->dropData->getSpecialDropStones()) return;
    for (const auto& drop : *cell->dropData->getSpecialDropStones()) {
      if (drop && checkGoalSpecialDrop(drop.get())) {
        selectCellsByGravity(cell, _specialDrop);
        // One serving drop is enough, as the marks depend on the cell and not on the drop.
        break;
      }
    }
  };
  // Has to come before the first cell is addressed, since an empty range may go with an empty
  // grid.
  if (places == 0) return;
  const GameCellPtr* cells = &grid.getItemFast(0, 0);
  // The distance between two cells one y apart. Cell (x, y) lies at x + y * stride: with a stride
  // of 9, (2, 3) is at 29.
  const std::size_t stride = static_cast<std::size_t>(grid.getIndex(0, 1));
  // Most walks ask only the goals' stone kinds and the ice under a stone,
  // or no goal at all: a cell then costs a bit test of its stone's kind
  // (the kinds' answers kept as the walk meets them) and a look at the ice,
  // in the same order as the general walk, which the cells with special
  // drops still take.
  if (range.hole == nullptr && (none || (boardTable != nullptr && _goalColours.empty()))) {
    const bool kinds = !none && !_kindGoals.empty();
    const bool ice = !none && _iceGoal;
    // Local copies of the masks spare a member read at each cell; they must be read again after
    // kindNamed, which changes the members.
    std::uint64_t known = _kindsKnown;
    std::uint64_t serving = _kindsServing;
    // The ice under a stone standing at its cell, read at the same index
    // of the level's table when both tables are of one size.
    const GameCellPtr* under = nullptr;
    if (ice && boardTable->cells() != nullptr) {
      const FieldTable::Cells& board = *boardTable->cells();
      if (board.width() == grid.width() && board.height() == grid.height() && board.width() > 0 &&
          board.height() > 0 && static_cast<std::size_t>(board.getIndex(0, 1)) == stride)
        under = &board.getItemFast(0, 0);
    }
    for (int x = range.x0; x < range.x1; ++x) {
      const GameCellPtr* at = cells + static_cast<std::size_t>(x) + static_cast<std::size_t>(range.y0) * stride;
      for (int y = range.y0; y < range.y1; ++y, at += stride) {
        GameCell* cell = at->get();
        if (cell == nullptr || cell->isNull) continue;
        GameStone* stone = cell->getStone().get();
        if (stone == nullptr) continue;
        if (kinds || ice) {
          bool serves = false;
          if (kinds) {
            const StoneType* type = stone->stoneType();
            const unsigned id = type != nullptr ? static_cast<unsigned>(type->id()) : 0u;
            // One unsigned comparison covers both ends: id 0 wraps round to a huge number and id
            // 64 gives 63, so both fail and just 1 to 63 reach the shift.
            if (id - 1u < 63u && ((known >> id) & 1u) != 0) {
              serves = ((serving >> id) & 1u) != 0;
#ifdef M3_GOAL_PLAN_CHECK
              checkKindAnswer(type, serves);
#endif
            } else {
              serves = kindNamed(*stone);
              known = _kindsKnown;
              serving = _kindsServing;
            }
          }
          if (!serves && ice) {
            // The shared index is right only for a stone whose own coordinates are those of the
            // cell being walked. A stone that reports another place is looked up there, as its
            // checker would do.
            const GameCell* iced = under != nullptr && stone->posX() == x && stone->posY() == y
                                       ? under[at - cells].get()
                                       : boardTable->getCell(stone->posX(), stone->posY());
            serves = iced != nullptr && iced->iceLevel > 0;
          }
#ifdef M3_ALIGN_CHECK
          if (serves != checkGoal(stone)) {
            std::fprintf(stderr, "GoalPriorityUtils: the kinds' walk differs from checkGoal\n");
            std::abort();
          }
#endif
          if (serves) {
            addGoal(cell, stone);
            continue;
          }
        } else {
#ifdef M3_ALIGN_CHECK
          if (checkGoal(stone)) {
            std::fprintf(stderr, "GoalPriorityUtils: a stone served a goal where the kinds' walk saw none\n");
            std::abort();
          }
#endif
        }
        // visit asks the stone once more, gets the same no and goes on to the drops. Cells without
        // special drops skip the call.
        if (cell->dropData && cell->dropData->getSpecialDropStones()) visit(cell);
      }
    }
    return;
  }
  for (int x = range.x0; x < range.x1; ++x) {
    std::size_t at = static_cast<std::size_t>(x) + static_cast<std::size_t>(range.y0) * stride;
    for (int y = range.y0; y < range.y1; ++y, at += stride) {
      // Here the range may have a hole, whose places are stepped over, though the index still
      // moves on with y.
      if (range.hole && range.hole->inHole(x, y)) continue;
      GameCell* cell = cells[at].get();
      if (cell && !cell->isNull) visit(cell);
    }
  }
}

// Does the work of updateGoal by asking the goals about the real board's stones while recording
// the copy's cells and stones. True means that the table is complete and no special drops were
// met. False means that the boards or goals do not suit this way; goals added before the refusal
// stay in the table until the next update clears them, so the caller has to run updateGoal.
bool GoalPriorityUtils::updateGoalOnBoard(bool stonesHeld) {
  for (const std::size_t taken : _takenSlots) _goalSlots[taken] = GoalSlot{};
  _takenSlots.clear();
  _goalCount = 0;
  _specialDrop.clear();
  if (typeid(*this) != typeid(GoalPriorityUtils) || _cloneField == nullptr || _cloneField->table() == nullptr ||
      _field == nullptr || _field->table() == nullptr)
    return false;
  Walk walk(*this);
  const FieldTable& table = *_cloneField->table();
  const FieldTable& real = *_field->table();
  const FieldTable::CellRange range = table.cellRange(selector::SelectType::ACTIVE_FIELD);
  const FieldTable::CellRange realRange = real.cellRange(selector::SelectType::ACTIVE_FIELD);
  // A single index addresses both grids below, so range, size and stride must agree, and neither
  // range may have a hole.
  if (range.hole != nullptr || realRange.hole != nullptr || range.x0 != realRange.x0 || range.x1 != realRange.x1 ||
      range.y0 != realRange.y0 || range.y1 != realRange.y1 || table.cells() == nullptr || real.cells() == nullptr)
    return false;
  const FieldTable::Cells& grid = *table.cells();
  const FieldTable::Cells& realGrid = *real.cells();
  if (grid.width() != realGrid.width() || grid.height() != realGrid.height() || grid.width() <= 0 ||
      grid.height() <= 0 || grid.getIndex(0, 1) != realGrid.getIndex(0, 1))
    return false;
  const std::size_t places = roomGoalSlots(range.x0, range.x1, range.y0, range.y1);
  const bool none = namesNoStone();
  GameField* board = _completeController != nullptr ? _completeController->field() : nullptr;
  const bool direct = !none && _completeController != nullptr && _goalStates.size() == _requirements.size();
  const FieldTable* boardTable = direct && board != nullptr && _inlineGoals ? board->table() : nullptr;
  // Accepts just goals that name stone kinds or ask for ice. A colour goal, or one that needs its
  // own checker, is left to updateGoal.
  if (!none && (boardTable == nullptr || !_goalColours.empty())) return false;
  if (places == 0) return true;
  const bool kinds = !none && !_kindGoals.empty();
  const bool ice = !none && _iceGoal;
  const GameCellPtr* cells = &grid.getItemFast(0, 0);
  const GameCellPtr* reals = &realGrid.getItemFast(0, 0);
  const std::size_t stride = static_cast<std::size_t>(grid.getIndex(0, 1));
  const GameCellPtr* under = nullptr;
  if (ice && boardTable->cells() != nullptr) {
    const FieldTable::Cells& iced = *boardTable->cells();
    if (iced.width() == grid.width() && iced.height() == grid.height() &&
        static_cast<std::size_t>(iced.getIndex(0, 1)) == stride)
      under = &iced.getItemFast(0, 0);
  }
  // Whether the stone standing at (x, y) serves a goal. Its inputs are
  // copied in: the walks below read them at every cell.
  const auto serves = [kinds, ice, under, boardTable, this](const GameStone& stands, int x, int y, std::size_t at) {
    if (kinds && kindServes(stands)) return true;
    if (!ice) return false;
    const GameCell* iced = under != nullptr && stands.posX() == x && stands.posY() == y
                               ? under[at].get()
                               : boardTable->getCell(stands.posX(), stands.posY());
    return iced != nullptr && iced->iceLevel > 0;
  };
  // The whole walk: each cell of both grids asked whether it is the other's
  // at its place, with a stone on both boards.
  const auto whole = [&]() {
    // Withdrawn first, so that a walk which ends early leaves no record for the next call to rely
    // on.
    _gridsPlaced = false;
    bool placed = true;
    for (int x = range.x0; x < range.x1; ++x) {
      std::size_t at = static_cast<std::size_t>(x) + static_cast<std::size_t>(range.y0) * stride;
      for (int y = range.y0; y < range.y1; ++y, at += stride) {
        GameCell* cell = cells[at].get();
        const GameCell* from = reals[at].get();
        // The alignment copies the real cell's flags and stone onto the copy's
        // cell at its place, and keeps the copy's stone object there.
        if ((cell == nullptr) != (from == nullptr)) return false;
        if (cell == nullptr) continue;
        // Flags and coordinates must match even for null cells, which are then passed over without
        // asking for a stone.
        if (cell->isNull != from->isNull || cell->posX() != from->posX() || cell->posY() != from->posY()) return false;
        placed = placed && cell->posX() == x && cell->posY() == y;
        if (cell->isNull) continue;
        GameStone* stone = cell->getStone().get();
        const GameStone* stands = from->getStone().get();
        // A place without a stone on either board ends the attempt, even if both lack one.
        if (stone == nullptr || stands == nullptr) return false;
        // Special drops need the marks that only updateGoal makes.
        if (from->dropData && from->dropData->getSpecialDropStones()) return false;
        if ((kinds || ice) && serves(*stands, x, y, at)) addGoal(cell, stone);
      }
    }
    // The record holds only if each cell also reports the place at which it is stored. It keeps
    // both tables, their write counts and the range, so a later cell write on either board makes
    // it stale.
    if (placed) {
      _placed = PlacedGrids{&table, &real, table.cellWrites(), real.cellWrites(), range.x0, range.x1, range.y0, range.y1};
      _gridsPlaced = true;
    }
    return true;
  };
  // Most walks find the cells as the last one did: only the stones' goals
  // and the cells' special drops are asked (the stones held, as the caller
  // found).
  const bool known = stonesHeld && _gridsPlaced && _placed.copy == &table && _placed.real == &real &&
                     _placed.copyWrites == table.cellWrites() && _placed.realWrites == real.cellWrites() &&
                     _placed.x0 == range.x0 && _placed.x1 == range.x1 && _placed.y0 == range.y0 &&
                     _placed.y1 == range.y1;
  // The write counts vouch for the cells but not for the stones on them; for those the caller's
  // stonesHeld is needed as well.
  if (!known) return whole();
  const auto placed = [cells, reals, stride, kinds, ice, serves, &range, this]() {
    for (int x = range.x0; x < range.x1; ++x) {
      std::size_t at = static_cast<std::size_t>(x) + static_cast<std::size_t>(range.y0) * stride;
      for (int y = range.y0; y < range.y1; ++y, at += stride) {
        const GameCell* from = reals[at].get();
        if (from == nullptr || from->isNull) continue;
        if (from->dropData && from->dropData->getSpecialDropStones()) return false;
        // The stones are read without a null test, which relies on stonesHeld and on the whole
        // walk having found one in each of these cells.
        if ((kinds || ice) && serves(*from->getStone(), x, y, at)) {
          GameCell* cell = cells[at].get();
          addGoal(cell, cell->getStone().get());
        }
      }
    }
    return true;
  };
  const bool answer = placed();
#ifdef M3_GOAL_PLAN_CHECK
  // The test build walks the whole way as well and stops unless it answers
  // and records the same.
  const std::uint64_t print = goalPrint();
  // The special drops need no reset, because neither walk writes to them.
  for (const std::size_t taken : _takenSlots) _goalSlots[taken] = GoalSlot{};
  _takenSlots.clear();
  _goalCount = 0;
  if (whole() != answer || goalPrint() != print) {
    std::fprintf(stderr, "GoalPriorityUtils: the goal walk over cells in place differs from the whole walk\n");
    std::abort();
  }
#endif
  return answer;
}

// Sums up the goal table and the marks in one number for comparing two walks. Slots are mixed in
// table order, and colliding cells settle in the order they were added, so equal prints need the
// same goals added in the same order.
std::uint64_t GoalPriorityUtils::goalPrint() const {
  std::uint64_t print = 1469598103934665603ull;
  const auto mix = [&print](std::uint64_t v) { print = (print ^ v) * 1099511628211ull; };
  mix(_goalCount);
  for (const GoalSlot& slot : _goalSlots) {
    mix(reinterpret_cast<std::uintptr_t>(slot.cell));
    mix(reinterpret_cast<std::uintptr_t>(slot.stone));
  }
  mix(_specialDrop.size());
  for (const auto& [cell, mark] : _specialDrop) {
    const std::uintptr_t key = reinterpret_cast<std::uintptr_t>(cell);
    // The map's order is its own: summed.
    print += key * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(mark);
  }
  return print;
}

int GoalPriorityUtils::getStonesPriority(const StoneList& stones) {
  // Keeps one set of goal states for the whole list, so completion is not worked out again for
  // each stone.
  Walk walk(*this);
  int sum = 0;
  // When no stone can serve a goal, effect and movability alone decide. Null stones add nothing on
  // either path.
  if (namesNoStone()) {
    // stonePriority for stones that serve no goal.
    for (const auto& stone : stones)
      if (stone) sum += stone->effect() == StoneEffect::SQUARE && stone->isMovable() ? SQUARE_STONE_PRIORITY : BASE_STONE_PRIORITY;
#ifdef M3_ALIGN_CHECK
    // The test build asks every stone and stops on a difference.
    for (const auto& stone : stones)
      if (checkStone(stone.get())) {
        std::fprintf(stderr, "GoalPriorityUtils: a stone served a goal where none could\n");
        std::abort();
      }
#endif
    return sum;
  }
  for (const auto& stone : stones) sum += stonePriority(stone.get());
  return sum;
}

// Scores the combination by itself, apart from the goals: 50 for a super one, plus a share for the
// bonus it makes that grows as the bonus's own combinationPriority falls. If NONE stood at 10 and
// the bonus at 4, a super combination would get 50 + 10 + 50 - 4 = 106.
int GoalPriorityUtils::getPriority(const Combination& combination) {
  int priority = combination.isSuper() ? 50 : 0;
  if (_bonusCollector != nullptr) {
    const StoneEffect* bonus = _bonusCollector->getBonus(combination);
    if (bonus != nullptr && bonus != StoneEffect::NONE)
      priority += StoneEffect::NONE->combinationPriority() + 50 - bonus->combinationPriority();
  }
  return priority;
}

// Follows the fall direction from cell to cell, marking the path with 2 and the cells beside it
// with 1. The length counts the start: with 2, the start and the next cell are on the path. It
// also bounds the walk should the directions lead in a circle.
void GoalPriorityUtils::selectCellsByGravity(GameCell* start, CellMarks& marks, int length) {
  marks[start] = 2;
  if (length < 1 || _cloneField == nullptr) return;
  const selector::Area* area = _cloneField->activeArea().get();
  GameCell* cell = start;
  // The sides are taken from the direction by which a cell was entered, not the one by which it is
  // left; the two differ where the fall bends. The start uses its own.
  const Direction* entered = start->getDirection();
  for (int step = 0; step < length && cell != nullptr; ++step) {
    marks[cell] = 2;
    selectNeighbor(cell, entered, marks);
    const Direction* fall = cell->getDirection();
    if (fall == nullptr) break;
    const int x = cell->posX() + fall->x();
    const int y = cell->posY() + fall->y();
    if (area != nullptr && !area->contains(x, y)) break;
    GameCell* next = _cloneField->getCell(x, y);
    if (next == nullptr) break;
    entered = fall;
    cell = next;
  }
}

void GoalPriorityUtils::selectNeighbor(GameCell* cell, const Direction* entered, CellMarks& marks) {
  if (entered == nullptr) return;
  const selector::Area* area = _cloneField->activeArea().get();
  const Direction* side = Direction::rotate(entered);
  for (const Direction* direction : {side, Direction::invert(side)}) {
    if (direction == nullptr) continue;
    const int x = cell->posX() + direction->x();
    const int y = cell->posY() + direction->y();
    if (area != nullptr && !area->contains(x, y)) continue;
    // Written over an earlier mark: a cell that already had 2 has 1 after this.
    if (GameCell* near = _cloneField->getCell(x, y)) marks[near] = 1;
  }
}

// Ranks a stone by whether it serves a goal, whether it can move and how many levels it has left;
// null gives 0.
int GoalPriorityUtils::stonePriority(GameStone* stone) {
  if (stone == nullptr) return 0;
  if (checkStone(stone)) {
    if (stone->isMovable()) return GOAL_STONE_PRIORITY;
    // The casts matter, as whole-number division would cut the fraction to 0 before rounding up.
    // With a maximum of 5, a total of 2 gives ceil(3 / 5) = 1 and so BARRIER_PRIORITY; a total of
    // 5 gives 0, which the next step raises to BASE_STONE_PRIORITY.
    const double steps = std::ceil(static_cast<double>(MAX_BARRIER_LEVEL - stone->getTotalLevel()) /
                                   static_cast<double>(MAX_BARRIER_LEVEL));
    const int priority = static_cast<int>(steps) * BARRIER_PRIORITY;
    return priority < BASE_STONE_PRIORITY ? BASE_STONE_PRIORITY : priority;
  }
  if (stone->effect() == StoneEffect::SQUARE && stone->isMovable()) return SQUARE_STONE_PRIORITY;
  return BASE_STONE_PRIORITY;
}

// Yes is a firm answer that lets callers skip asking the stones. No may just mean that it is not
// known, as outside a walk.
bool GoalPriorityUtils::namesNoStone() const {
  // A recorded goal stone rules out a yes, and a derived class may have its own checkGoal, about
  // which nothing can be concluded here.
  if (_goalCount != 0 || typeid(*this) != typeid(GoalPriorityUtils)) return false;
  // Without the trial board or the controller, checkStone refuses any stone, so yes is right even
  // outside a walk.
  if (_cloneField == nullptr || _completeController == nullptr) return true;
  // checkGoal's walk path with no goal left to ask.
  return _walks != 0 && _goalStates.size() == _requirements.size() && _liveGoals.empty();
}

bool GoalPriorityUtils::checkStone(GameStone* stone) {
  if (stone == nullptr || _cloneField == nullptr) return false;
  if (_goalCount != 0) {
    // The table's own look-up, inline (the field's forwards to it).
    const FieldTable* table = _cloneField->table();
    GameCell* cell = table != nullptr ? table->getCell(stone->posX(), stone->posY())
                                      : _cloneField->getCell(stone->posX(), stone->posY());
    // For a recorded cell the stone must be the very object recorded; another stone now at that
    // place gets no without its goals being asked. A cell that is not in the table falls through
    // to the live test.
    if (const GoalSlot* found = findGoal(cell)) return found->stone == stone;
  }
  return checkGoal(stone);
}

// Gives the mark left at the stone's place by updateGoal: 2 on the fall path of a serving drop, 1
// beside it, 0 elsewhere.
int GoalPriorityUtils::specialDrop(GameStone* stone) {
  if (stone == nullptr || _cloneField == nullptr) return 0;
  GameCell* cell = _cloneField->getCell(stone->posX(), stone->posY());
  auto found = _specialDrop.find(cell);
  return found == _specialDrop.end() ? 0 : found->second;
}

// Within a walk the live goals are asked with their stored checkers. Outside one each requirement
// is tested in full, completion included, until one accepts the stone.
bool GoalPriorityUtils::checkGoal(GameStone* stone) {
  if (stone == nullptr || _completeController == nullptr) return false;
  if (_walks != 0 && _goalStates.size() == _requirements.size()) {
    // The goals the walk found done or unchecked answer no for any stone.
    GameField* board = _completeController->field();
    return board != nullptr && liveGoalServes(*board, *stone);
  }
  for (std::size_t i = 0; i < _requirements.size(); ++i)
    if (_requirements[i] && stoneGoal(i, *stone)) return true;
  return false;
}

#ifdef M3_GOAL_PLAN_CHECK
void GoalPriorityUtils::checkKindAnswer(const StoneType* type, bool answer) const {
  bool named = false;
  for (const std::size_t i : _kindGoals) named = named || type->name() == _requirements[i]->getStone();
  if (named != answer) {
    std::fprintf(stderr, "GoalPriorityUtils: a kept answer for a stone kind differs from its goals'\n");
    std::abort();
  }
}
#endif

// Works out by name whether a kind goal asks for this stone's kind and keeps the answer in two
// masks: _kindsKnown says that it was worked out, _kindsServing that it was yes.
bool GoalPriorityUtils::kindNamed(const GameStone& stone) {
  const StoneType* type = stone.stoneType();
  const auto named = [&] {
    // StoneChecker::isStoneGoal's test.
    for (const std::size_t i : _kindGoals)
      if (type->name() == _requirements[i]->getStone()) return true;
    return false;
  };
  const int id = type != nullptr ? type->id() : 0;
  // The masks have 64 bits and bit 0 is not used, so an id outside 1 to 63 is answered afresh each
  // time.
  if (id < 1 || id > 63) return named();
  const std::uint64_t bit = std::uint64_t{1} << id;
  _kindsKnown |= bit;
  if (!named()) return false;
  _kindsServing |= bit;
  return true;
}

inline bool GoalPriorityUtils::kindServes(const GameStone& stone) {
  // The kinds are static, one per id (1 to COUNT): an id names one kind.
  const StoneType* type = stone.stoneType();
  const int id = type != nullptr ? type->id() : 0;
  // The known bit has to be tested first, since a clear serving bit alone could also mean that the
  // kind was never asked. For id 5 with known set and serving clear, the answer is no without
  // comparing names.
  if (id >= 1 && id <= 63 && ((_kindsKnown >> id) & 1) != 0) {
    const bool serves = ((_kindsServing >> id) & 1) != 0;
#ifdef M3_GOAL_PLAN_CHECK
    checkKindAnswer(type, serves);
#endif
    return serves;
  }
  return kindNamed(stone);
}

// Valid only while _inlineGoals is set, when the kind, ice and colour goals together are the live
// goals. One yes is enough, so the kind masks come first and the cell is looked up only if they
// say no.
inline bool GoalPriorityUtils::inlineServes(const FieldTable* table, const GameStone& stone) {
  bool serves = !_kindGoals.empty() && kindServes(stone);
  if (!serves && (_iceGoal || !_goalColours.empty())) {
    // The checkers' own look-up: the table, inline (the field's forwards to it).
    const GameCell* cell = table->getCell(stone.posX(), stone.posY());
    serves = _iceGoal && cell != nullptr && cell->iceLevel > 0;
    for (std::size_t i = 0; !serves && i < _goalColours.size(); ++i)
      serves = requirements::checkers::CellColorChecker::cellServes(cell, _goalColours[i]);
  }
  return serves;
}

// Asks the open goals about a stone on the controller's board. It reads the walk's states, so the
// callers must have a walk open.
bool GoalPriorityUtils::liveGoalServes(GameField& board, const GameStone& stone) {
  if (_inlineGoals) {
    const bool serves = inlineServes(board.table(), stone);
#ifdef M3_GOAL_PLAN_CHECK
    // Every live goal asked through its checker, in order.
    bool asked = false;
    for (const std::size_t i : _liveGoals)
      asked = asked || _goalStates[i].checker->isStoneGoal(*_requirements[i], board, stone, true);
    if (serves != asked) {
      std::fprintf(stderr, "GoalPriorityUtils: the inline goal tests differ from the checkers'\n");
      std::abort();
    }
#endif
    return serves;
  }
  for (const std::size_t i : _liveGoals) {
    const GoalState& state = _goalStates[i];
    if (state.test == GoalTest::COLOUR) {
      // The checker's own look-up: the table, inline.
      const bool serves = requirements::checkers::CellColorChecker::cellServes(
          board.table()->getCell(stone.posX(), stone.posY()), state.colour);
#ifdef M3_ALIGN_CHECK
      if (serves != state.checker->isStoneGoal(*_requirements[i], board, stone, true)) {
        std::fprintf(stderr, "GoalPriorityUtils: the colour goal's test differs from its checker's\n");
        std::abort();
      }
#endif
      if (serves) return true;
      continue;
    }
    if (state.checker->isStoneGoal(*_requirements[i], board, stone, true)) return true;
  }
  return false;
}

// Asks a single requirement about a stone. Without a walk's states, completion is worked out on
// the spot, on the side's own counter if there is one and otherwise by the controller.
bool GoalPriorityUtils::stoneGoal(std::size_t index, GameStone& stone) {
  requirements::LevelRequirement& requirement = *_requirements[index];
  if (_walks == 0 || index >= _goalStates.size()) {
    if (!_progress) return _completeController->isStoneGoal(requirement, stone, true);
    // LevelCompleteController::isStoneGoal, done on the side's own counter.
    GameField* board = _completeController->field();
    requirements::IRequirementChecker* checker = _completeController->findChecker(requirement.getType());
    return board != nullptr && checker != nullptr && !completeBy(requirement, checker) &&
           checker->isStoneGoal(requirement, *board, stone, true);
  }
  // LevelCompleteController::isStoneGoal with the walk's states.
  const GoalState& state = _goalStates[index];
  GameField* board = _completeController->field();
  // A requirement that is complete or has no checker is served by no stone, which matches its
  // absence from the live goals.
  if (board == nullptr || state.complete || state.checker == nullptr) return false;
  return state.checker->isStoneGoal(requirement, *board, stone, true);
}

// Uses the walk's stored answer where there is one. The index must belong to a requirement that is
// not null, as the other path dereferences it.
bool GoalPriorityUtils::requirementComplete(std::size_t index) {
  if (_walks == 0 || index >= _goalStates.size()) {
    requirements::LevelRequirement& requirement = *_requirements[index];
    return completeBy(requirement, _completeController->findChecker(requirement.getType()));
  }
  return _goalStates[index].complete;
}

bool GoalPriorityUtils::completeBy(requirements::LevelRequirement& requirement,
                                   requirements::IRequirementChecker* checker) {
  // The side's own progress takes precedence over the controller's; a requirement without a
  // checker then counts as open.
  if (_progress) return checker != nullptr && checker->isComplete(requirement, *_progress);
  // For a derived controller the checker passed in goes unused and the controller answers through
  // isRequirementComplete.
  return _plainController ? _completeController->requirementCompleteBy(requirement, checker)
                          : _completeController->isRequirementComplete(requirement);
}

// Widens checkGoal for stones that are still to drop: a drop with the ENERGY effect also serves an
// open "stone" goal that names the MOTION kind, though its own kind has another name.
bool GoalPriorityUtils::checkGoalSpecialDrop(GameStone* stone) {
  if (checkGoal(stone)) return true;
  for (std::size_t i = 0; i < _requirements.size(); ++i) {
    const auto& requirement = _requirements[i];
    if (!requirement || requirement->getType() != "stone") continue;
    if (!requirement->getStone() || *requirement->getStone() != StoneType::MOTION->name()) continue;
    if (requirementComplete(i)) continue;
    if (stone->effect() == StoneEffect::ENERGY) return true;
  }
  return false;
}

// Raises the priority of a combination whose subtype an open bonus-pair goal asks for. The raise
// is added to the priority, so each successful call on the same combination adds it again.
bool GoalPriorityUtils::bonusBonus(Combination& combination) {
  // Done on the counter the side's own progress is kept in.
  LevelCounter* done = _progress ? _progress.get() : _counter;
  if (_bonusBonusChecker == nullptr || !combination.subType() || done == nullptr) return false;
  const std::string type = _bonusBonusChecker->requirementType();
  for (const auto& requirement : _requirements) {
    if (!requirement || requirement->getType() != type) continue;
    if (_bonusBonusChecker->isComplete(*requirement, *done)) continue;
    if (requirement->getSubType() == combination.subType()) {
      combination.priority += BONUS_BONUS_PRIORITY;
      // Stops at the first match: two open goals with the same subtype raise the priority once.
      return true;
    }
  }
  return false;
}

// Reads the counter taken from the field at construction, not the side's own progress, and gives 0
// without one. The two colour keys go through slots that remember their place, as they are asked
// for after each trial move.
int GoalPriorityUtils::getValue(std::string_view key) {
  if (_counter == nullptr) return 0;
  if (key == CellColor::LIGHT->nameColor()) return _lightSlot.get(*_counter, key);
  if (key == CellColor::DARKNESS->nameColor()) return _darkSlot.get(*_counter, key);
  return _counter->getValue(key);
}

// Pays one fixed amount if the list holds a bonus stone: two bonus stones earn no more than one,
// and a missing list earns 0.
int GoalPriorityUtils::bonusPriority(const Combination& combination) {
  const Combination::StoneList* stones = combination.stones();
  if (stones == nullptr) return 0;
  for (const GameStone* stone : *stones)
    if (stone != nullptr && StoneEffect::isBonus(stone->effect())) return BONUS_PRIORITY;
  return 0;
}

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
