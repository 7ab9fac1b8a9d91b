/*
 * Spreads ink from inkwells, both when a stone is destroyed and at a cycle end. updateInk handles
 * the first. For the second spawnInk runs three steps in a fixed order: updateSpawnedInkwells
 * finds the inkwells that are due, updateStonesForInkwell gathers the stones that may be hit, and
 * updateStonesToSpawnByPriority picks among them by group and by chance. Member lists hand the
 * stones from step to step. cameraIsChanging leaves snapshots that narrow the first two steps, and
 * the random draws must keep their number and order for the level's stream to repeat.
 */
#include "vantrel/game/controllers/InkwellController.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <typeinfo>

#include "foundation/Value.h"
#include "foundation/events/IEventDispatcher.h"
#include "foundation/memory/Recycler.h"
#include "foundation/misc/ArrayUtils.h"
#include "foundation/misc/GlobalRandom.h"
#include "foundation/misc/sort/SortOrder.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/dataSourcesObjs/InkWellDataSource.h"
#include "vantrel/domain/InkwellSpawnData.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/InkController.h"
#include "vantrel/game/core/controllers/bossFight/BossBlockerData.h"
#include "vantrel/game/core/controllers/bossFight/StoneUtils.h"
#include "vantrel/game/core/controllers/motion/MotionController.h"
#include "vantrel/game/generators/MathRandomStone.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/BONUS.h"
#include "vantrel/game/selector/CRAFT.h"
#include "vantrel/game/selector/EMPTY_COLUMN_STONES.h"
#include "vantrel/game/selector/EMPTY_STONES.h"
#include "vantrel/game/selector/FLOWER_STONES.h"
#include "vantrel/game/selector/FOR_INKWELL.h"
#include "vantrel/game/selector/GLASS.h"
#include "vantrel/game/selector/HORN_STONES.h"
#include "vantrel/game/selector/INKWELL.h"
#include "vantrel/game/selector/INKWELL_CAN_SPAWN.h"
#include "vantrel/game/selector/KEY_STONES.h"
#include "vantrel/game/selector/LOCK.h"
#include "vantrel/game/selector/MARK.h"
#include "vantrel/game/selector/MILK_STONES.h"
#include "vantrel/game/selector/NET.h"
#include "vantrel/game/selector/PUDDLE.h"
#include "vantrel/game/selector/REGULAR_STONES.h"
#include "vantrel/game/selector/RUNE.h"
#include "vantrel/game/selector/SWIRL_STONE.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/stonesComponents/RecordReader.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/BlockersUpdateBossHealthAction.h"
#include "vantrel/game/timeline/actions/InkwellSpawnInkAction.h"
#include "vantrel/game/timeline/actions/view/UpdateCellsAction.h"
#ifdef M3_INKWELL_CHECK
#include "vantrel/misc/sort/GameStoneByPrioritySorter.h"
#endif

namespace vantrel::game::controllers {

using selector::SelectType;

namespace {
constexpr float SPAWN_ACTION_DELAY = 0.4f;
constexpr float UPDATE_CELL_DELAY = 0.2f;

bool listed(const InkwellController::StoneList& list, const GameStone* stone) {
  return std::any_of(list.begin(), list.end(), [stone](const GameStonePtr& s) { return s.get() == stone; });
}

// Places a stone in the _seen table. The low four address bits are dropped because aligned objects
// hardly differ there, the product spreads the rest, and its upper half is used. mask must be a
// power of two less one, or some slots would never be reached.
std::size_t seenSlot(const GameStone* stone, std::size_t mask) {
  return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(stone) >> 4) * 0x9E3779B97F4A7C15ull >> 32) &
         mask;
}

// The game stream of a plain generator, whose draws are its stream's own.
generators::MathRandomStone* plainStream(generators::RandomGenerator* random) {
  // The exact type is asked for: a derived generator may draw in another way. Null comes back for
  // that case and for a missing generator, and keepFront then draws through the general interface.
  return random && typeid(*random) == typeid(generators::RandomGenerator) ? random->seedRandom.get() : nullptr;
}

#ifdef M3_INKWELL_CHECK
// The choice made again the long way: the stream as it stood before the
// choice, the list, and the stream after, for the comparison.
struct ChoiceCheck {
  generators::RandomGenerator random;
  generators::MathRandomStone after{1};
  InkwellController::StoneList list;
  ChoiceCheck() {
    random.seedRandom = std::make_unique<generators::MathRandomStone>(1);
    list.reserve(static_cast<std::size_t>(FieldTable::DEFAULT_WIDHT) * FieldTable::DEFAULT_HEIGHT);
  }
};
ChoiceCheck& choiceCheck() {
  thread_local ChoiceCheck check;
  return check;
}
[[noreturn]] void choiceDiffers(const char* what) {
  std::fprintf(stderr, "inkwell choice: %s differs from the long way\n", what);
  std::abort();
}
#endif
}  // namespace

InkwellController::InkwellController() {
  // Each list can hold a board's worth of stones: room for that now, rather
  // than growing over the first splashes of every level.
  constexpr auto board = static_cast<std::size_t>(FieldTable::DEFAULT_WIDHT) * FieldTable::DEFAULT_HEIGHT;
  for (StoneList* list : {&_stonesBeforeCameraMove, &_inkwellStonesBeforeCameraMove, &_inkwellsSpawned,
                          &_stonesToSpawn, &_stonesForInkwell, &_tempStones})
    list->reserve(board);
  makeChoiceRoom(board);
  // The seed 1 does not matter: keepFront copies the real stream over it before the first draw.
  _shuffleStream = std::make_unique<generators::MathRandomStone>(1);
#ifdef M3_INKWELL_CHECK
  (void)choiceCheck();
#endif
  // The spawn priorities' table too, else made by the first spawn of the process.
  (void)INKWELLS_SELECTORS();
}
InkwellController::~InkwellController() = default;

selector::INKWELL* InkwellController::inkwellSelector() {
  static selector::INKWELL instance;
  return &instance;
}

selector::INKWELL_CAN_SPAWN* InkwellController::inkwellCanSpawnSelector() {
  static selector::INKWELL_CAN_SPAWN instance;
  return &instance;
}

selector::FOR_INKWELL* InkwellController::forInkwellSelector() {
  static selector::FOR_INKWELL instance;
  return &instance;
}

const std::vector<InkwellController::SelectorGroup>& InkwellController::INKWELLS_SELECTORS() {
  static selector::KEY_STONES keys;
  static selector::MARK mark;
  static selector::REGULAR_STONES regular;
  static selector::BONUS bonus;
  static selector::CRAFT craft;
  static selector::GLASS glass;
  static selector::PUDDLE puddle;
  static selector::LOCK lock;
  static selector::NET net;
  static selector::SWIRL_STONE swirl;
  static selector::MILK_STONES milk;
  static selector::RUNE rune;
  static selector::HORN_STONES horn;
  static selector::FLOWER_STONES flower;
  static selector::EMPTY_COLUMN_STONES emptyColumn;
  static selector::EMPTY_STONES empty;
  // A group's index plus one becomes antiPriority, so the order of the groups is the order of
  // preference: KEY_STONES and MARK go first, the two EMPTY selectors last. A stone that fits two
  // groups is taken by the earlier one.
  static const std::vector<SelectorGroup> groups = {
      {&keys, &mark},
      {&regular, &bonus, &craft, &glass, &puddle},
      {&lock, &net, &swirl, &milk, &rune, &horn, &flower},
      {&emptyColumn, &empty},
  };
  return groups;
}

void InkwellController::readSettings() {
  if (_settingsChecked) return;
  // Marked as read before the data is looked at: the values of the first call stay for the
  // controller's life, so _builderDO has to be in place by then.
  _settingsChecked = true;
  const dataSourcesObjs::InkWellDataSource* data = _builderDO ? _builderDO->inkwellData.get() : nullptr;
  _move = data ? data->move : 1;
  _count = data ? data->count : 1;
  // Only negative numbers are replaced. A move of 0 makes an inkwell due on each turn, just as 1
  // does, and a count of 0 leaves no stone to be chosen.
  if (_move < 0) {
    stonesComponents::RecordReader::invalid("inkwell.move", foundation::Value(_move));
    _move = 1;
  }
  if (_count < 0) {
    stonesComponents::RecordReader::invalid("inkwell.count", foundation::Value(_count));
    _count = 1;
  }
}

// Room grows and never shrinks. _seen gets a power of two that is at least twice the cells: for 81
// cells the size goes 16, 32, 64, 128, 256 and stops there, as 128 is below 162. seenSlot needs
// the power of two, and the half-empty table ends prepareChoice's probing.
void InkwellController::makeChoiceRoom(std::size_t cells) {
  if (_order.capacity() < cells) _order.reserve(cells);
  if (_candidates.capacity() < cells) _candidates.reserve(cells);
  std::size_t room = 16;
  while (room < 2 * cells) room *= 2;
  if (_seen.size() < room) _seen.assign(room, nullptr);
}

int InkwellController::inkwellMove() const {
  const_cast<InkwellController*>(this)->readSettings();
  return _move;
}

int InkwellController::inkwellCount() const {
  const_cast<InkwellController*>(this)->readSettings();
  return _count;
}

InkwellController::StoneList& InkwellController::selectStones(selector::IStoneSelector* selector,
                                                              const SelectType* selectType, StoneList& list) {
  list.clear();
  if (_field) _field->selectStones(selector, selectType, nullptr, list);
  return list;
}

bool InkwellController::doExecuteCycleEnd(const std::string& reason, int levelState) {
  _breakOnSpawn = reason != timeline::ICycleEndController::USER_MOVE;
  return CycleStartEndMechanicBase::doExecuteCycleEnd(reason, levelState);
}

// Once the whole field has no inkwell left the flag goes down, and later calls return at the top
// until one comes with force; whatever brings new inkwells has to force the count.
void InkwellController::updateInkwellCount(bool force) {
  if (!force && !_canExecute) return;
  _canExecute = !selectStones(inkwellSelector(), SelectType::ALL_FIELD, _tempStones).empty();
  _tempStones.clear();
  if (_canExecute) {
    readSettings();
    if (const FieldTable* table = _field ? _field->table() : nullptr)
      makeChoiceRoom(static_cast<std::size_t>(std::max(table->width(), 0)) *
                     static_cast<std::size_t>(std::max(table->height(), 0)));
    if (!_sparesKept) domain::InkwellSpawnData::keepSpares();
    _sparesKept = true;
  }
}

// Takes effect only for a stone that updates() accepts and that is already destroyed, so it has to
// be called after the hit is settled. The cell gets fresh ink with its counter at 0, whatever
// stood there before.
void InkwellController::updateInk(Explosion& explosion) {
  const GameStonePtr& stone = explosion.stone();
  if (!stone || !updates(stone->getStoneType()) || !stone->isDestroyed() || !_field) return;
  GameCell* cell = _field->getCell(stone->posX(), stone->posY());
  if (!cell) return;
  cell->inkLevel = 1;
  cell->inkCounter = 0;
  CompactBoard::valuesWritten(*cell);
  if (_timeline)
    _timeline->addAction(foundation::memory::makeRecycled<timeline::actions::view::UpdateCellsAction>(cell),
                         UPDATE_CELL_DELAY);
  if (_inkController) _inkController->addInkCount(1);
}

// Must run before the active field moves: it records which stones and inkwells are in view now,
// and the next spawnInk uses the two lists to leave out newcomers.
void InkwellController::cameraIsChanging() {
  if (!_canExecute) return;
  selectStones(forInkwellSelector(), SelectType::ACTIVE_FIELD, _stonesBeforeCameraMove);
  selectStones(inkwellSelector(), SelectType::ACTIVE_FIELD, _inkwellStonesBeforeCameraMove);
}

std::string InkwellController::internalExecuteCycleEndMechanic() {
  std::string answer = spawnInk();
  // The snapshots serve one cycle end. Left in place, they would go on shutting out stones that
  // came into view with that camera move; an empty list is what stands for no move.
  _stonesBeforeCameraMove.clear();
  _inkwellStonesBeforeCameraMove.clear();
  return answer;
}

// Steps the counters of the inkwells in the active field and collects those that are due in
// _inkwellsSpawned. With a move of 3 a counter goes 1, 2, is due at 3 and starts again from 0.
void InkwellController::updateSpawnedInkwells() {
  _inkwellsSpawned.clear();
  const int move = inkwellMove();
  for (const auto& inkwell : selectStones(inkwellCanSpawnSelector(), SelectType::ACTIVE_FIELD, _tempStones)) {
    // One that has just come into view neither counts nor splashes.
    if (!_inkwellStonesBeforeCameraMove.empty() && !listed(_inkwellStonesBeforeCameraMove, inkwell.get())) continue;
    if (const GameCell* at = inkwell->standingIn()) CompactBoard::valuesWritten(*at);
    placeTouched(inkwell->posX(), inkwell->posY());
    if (++inkwell->inkwellCounter < move) continue;
    inkwell->inkwellCounter = 0;
    _inkwellsSpawned.push_back(inkwell);
  }
  _tempStones.clear();
}

void InkwellController::updateStonesForInkwell() {
  // Without a camera move every stone found takes part.
  if (_stonesBeforeCameraMove.empty()) {
    selectStones(forInkwellSelector(), SelectType::ACTIVE_FIELD, _stonesForInkwell);
    return;
  }
  _stonesForInkwell.clear();
  for (const auto& stone : selectStones(forInkwellSelector(), SelectType::ACTIVE_FIELD, _tempStones))
    if (listed(_stonesBeforeCameraMove, stone.get())) _stonesForInkwell.push_back(stone);
  _tempStones.clear();
}

// What rules a stone out whatever its group: it is destroyed, waits for a delayed explosion, or
// its cell is in motion or has a parent in the motion controller. Without a motion controller that
// last test is passed over.
bool InkwellController::mayTake(const GameCell* cell, GameStone* stone) const {
  if (stone->isDestroyed() || stone->isDelayedExplosion()) return false;
  return !cell->isMotion() && !(_motionController && _motionController->cellParent(cell));
}

bool InkwellController::availableCheck(GameCell* cell, GameStone* stone) {
  return mayTake(cell, stone) && !listed(_stonesToSpawn, stone);
}

// Resolves the candidates once for the four groups: the cell, the stone on the board and mayTake's
// answer. True promises that the stones are distinct, so a taken flag can replace the search
// through the chosen list. A repeated stone, or more candidates than half of _seen, gives false
// and the groups are then matched by the plain walk; with 256 slots up to 128 candidates fit.
bool InkwellController::prepareChoice() {
  _candidates.clear();
  if (!_field || 2 * _stonesForInkwell.size() > _seen.size()) return false;
  std::fill(_seen.begin(), _seen.end(), nullptr);
  const std::size_t mask = _seen.size() - 1;
  for (const auto& candidate : _stonesForInkwell) {
    GameCell* cell = _field->getCell(candidate->posX(), candidate->posY());
    GameStone* stone = cell ? cell->getStone().get() : nullptr;
    if (!stone) {
      _candidates.push_back({nullptr, nullptr, false, false});
      continue;
    }
    // Linear probing: a slot held by another stone leads on to the next, round the end by the
    // mask. It ends because at least half the slots stay null.
    std::size_t at = seenSlot(stone, mask);
    while (_seen[at] && _seen[at] != stone) at = (at + 1) & mask;
    if (_seen[at]) return false;
    _seen[at] = stone;
    _candidates.push_back({cell, stone, mayTake(cell, stone), false});
  }
  return true;
}

// Appends the stones of one group that are still free, in candidate order, and stamps them with
// the priority. Both branches must take the same stones in the same order, since the shuffle
// starts from that order.
void InkwellController::updateStonesToSpawnSetPriority(const SelectorGroup& group, int priority) {
  if (_prepared) {
    // Distinct stones: one taken is in the list, one not taken is not.
    for (Candidate& candidate : _candidates) {
      if (!candidate.open || candidate.taken) continue;
      if (std::none_of(group.begin(), group.end(),
                       [&](selector::IStoneSelector* s) { return s->check(candidate.cell, candidate.stone); }))
        continue;
      candidate.stone->antiPriority = priority;
      _stonesToSpawn.push_back(candidate.cell->getStone());
      candidate.taken = true;
    }
    return;
  }
  for (const auto& candidate : _stonesForInkwell) {
    GameCell* cell = _field ? _field->getCell(candidate->posX(), candidate->posY()) : nullptr;
    if (!cell || !cell->getStone()) continue;
    GameStone* stone = cell->getStone().get();
    const bool accepted =
        std::any_of(group.begin(), group.end(), [&](selector::IStoneSelector* s) { return s->check(cell, stone); });
    if (!accepted || !availableCheck(cell, stone)) continue;
    stone->antiPriority = priority;
    _stonesToSpawn.push_back(cell->getStone());
  }
}

// Shuffles the indices in _order, not the stones, by sorting with a random answer. How many draws
// it takes depends on how quicksortFunc compares, so another sort would shift the level's stream;
// std::sort is no substitute, as it demands a consistent order.
template <class Draw>
void InkwellController::shuffleOrder(Draw&& draw) {
  const GameStonePtr* stones = _stonesToSpawn.data();
  vantrel::misc::ArrayUtils::quicksortFunc(_order, 0, static_cast<int>(_order.size()) - 1,
                                           [stones, &draw](std::uint32_t a, std::uint32_t b) {
                                             if (stones[a] == stones[b]) return 0;
                                             return draw() > 0.5 ? 1 : -1;
                                           });
}

// Cuts _stonesToSpawn to at most maxCount: shuffle first, then order by antiPriority. With
// maxCount 0 the shuffle still draws and the list ends empty; a negative value acts like 0.
void InkwellController::keepFront(int maxCount) {
  const std::size_t n = _stonesToSpawn.size();
  _order.resize(n);
  for (std::size_t i = 0; i < n; ++i) _order[i] = static_cast<std::uint32_t>(i);
  // The shuffle: a random answer for any two stones that differ. A plain
  // generator's game stream is drawn from the copy.
  if (generators::MathRandomStone* stream = plainStream(_random)) {
    generators::MathRandomStone& copy = *_shuffleStream;
    copy.applyFrom(*stream);
    shuffleOrder([&copy] { return copy.drawDouble(); });
    // Without writing the state back the game stream would stand where it was, and the next draws
    // would repeat these.
    stream->applyFrom(copy);
  } else {
    vantrel::misc::IRandomSource* random = _random;
    shuffleOrder([random] { return vantrel::misc::GlobalRandom::fraction(random); });
  }
  // The priorities draw nothing: only the places kept need their order.
  const GameStonePtr* stones = _stonesToSpawn.data();
  const auto keep = static_cast<std::size_t>(std::clamp(maxCount, 0, static_cast<int>(n)));
  if (keep > 0)
    vantrel::misc::ArrayUtils::quicksortFront(_order, 0, static_cast<int>(n) - 1, static_cast<int>(keep),
                                              [stones](std::uint32_t a, std::uint32_t b) {
                                                return vantrel::misc::sort::SortOrder::ascending(
                                                    stones[a]->antiPriority, stones[b]->antiPriority);
                                              });
  _tempStones.clear();
  for (std::size_t k = 0; k < keep; ++k) _tempStones.push_back(stones[_order[k]]);
  _stonesToSpawn.swap(_tempStones);
  _tempStones.clear();
}

// Takes group after group until more than maxCount stones are on hand. Say maxCount is 4, the
// first group yields 2 stones and the second 5: 2 is not above 4, so the second is added, and 7 is
// cut to 4. Both first-group stones stay, two of the five are picked by chance, and the last two
// groups are not asked. The returned list is the member itself and holds until the next call.
InkwellController::StoneList& InkwellController::updateStonesToSpawnByPriority(int maxCount) {
#ifdef M3_INKWELL_CHECK
  ChoiceCheck& check = choiceCheck();
  generators::MathRandomStone* checked = _field ? plainStream(_random) : nullptr;
  if (checked) check.random.seedRandom->applyFrom(*checked);
#endif
  _stonesToSpawn.clear();
  _prepared = prepareChoice();
  const auto& groups = INKWELLS_SELECTORS();
  for (std::size_t p = 0; p < groups.size(); ++p) {
    updateStonesToSpawnSetPriority(groups[p], static_cast<int>(p) + 1);
    // An exactly full list still goes on to the next group: if that adds a stone, the shuffle runs
    // and draws. Stopping at equality would pick the same stones, but without those draws and
    // perhaps in another order.
    if (static_cast<int>(_stonesToSpawn.size()) <= maxCount) continue;
    // The shuffle decides among stones of one group: the sort is not stable.
    keepFront(maxCount);
    break;
  }
  _prepared = false;
#ifdef M3_INKWELL_CHECK
  // Every group over every candidate with the walk over the list taken,
  // the shuffle and the sort of the stones themselves, on the stream as it was.
  if (checked) {
    StoneList& list = check.list;
    list.clear();
    for (std::size_t p = 0; p < groups.size(); ++p) {
      for (const auto& candidate : _stonesForInkwell) {
        GameCell* cell = _field->getCell(candidate->posX(), candidate->posY());
        if (!cell || !cell->getStone()) continue;
        GameStone* stone = cell->getStone().get();
        const bool accepted = std::any_of(groups[p].begin(), groups[p].end(),
                                          [&](selector::IStoneSelector* s) { return s->check(cell, stone); });
        if (!accepted || !mayTake(cell, stone) || listed(list, stone)) continue;
        if (stone->antiPriority != static_cast<int>(p) + 1) choiceDiffers("a stone's priority");
        list.push_back(cell->getStone());
      }
      if (static_cast<int>(list.size()) <= maxCount) continue;
      vantrel::misc::ArrayUtils::randomSort(list, &check.random);
      vantrel::misc::sort::GameStoneByPrioritySorter sorter;
      vantrel::misc::ArrayUtils::sortArray(list, sorter);
      list.resize(static_cast<std::size_t>(std::max(maxCount, 0)));
      break;
    }
    if (list.size() != _stonesToSpawn.size()) choiceDiffers("the number of stones chosen");
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i] != _stonesToSpawn[i]) choiceDiffers("a stone chosen");
    list.clear();
    // Equal stones are not enough: the stream must also have moved by the same draws, so both
    // parts of its state are compared.
    check.after.applyFrom(*checked);
    if (check.after.getMti() != check.random.seedRandom->getMti() || check.after.getMt() != check.random.seedRandom->getMt())
      choiceDiffers("the game stream after the shuffle");
  }
#endif
  return _stonesToSpawn;
}

// The turn writes the inkwells' counts and the stones the ink goes to: the
// fall step is told each place.
void InkwellController::placeTouched(int x, int y) const {
  if (_timeline && _timeline->factory && _timeline->factory->fallController)
    _timeline->factory->fallController->placeTouched(x, y);
}

std::string InkwellController::spawnInk() {
  // All three steps run even when no inkwell is due: the choice then shuffles
  // its candidates for a maximum of 0, and those draws belong to the level's
  // stream like any other.
  updateSpawnedInkwells();
  updateStonesForInkwell();
  const int count = inkwellCount();
  // Two due inkwells with a count of 3 ask for up to 6 stones, from one shared choice and not 3
  // for each inkwell.
  const StoneList& chosen = updateStonesToSpawnByPriority(static_cast<int>(_inkwellsSpawned.size()) * count);
  if (chosen.empty()) return NONE;

  core::controllers::bossFight::BossBlockerDataParams ink;
  ink.ink = 1;
  // Read before addInkCount below, which switches the controller on; asked later it would be true
  // whenever there is a controller.
  const bool inkActive = _inkController && _inkController->canExecute();
  domain::InkwellSpawnData::Cells cells;
  for (const auto& stone : chosen) {
    GameCell* cell = _field->getCell(stone->posX(), stone->posY());
    if (!cell) continue;
    placeTouched(cell->posX(), cell->posY());
    core::controllers::bossFight::StoneUtils::updateParams(*stone, cell, ink);
    // Starting at 1 instead of 0 means one ink turn fewer: three up to InkController's limit of 4,
    // not four.
    cell->inkCounter = inkActive ? 1 : 0;
    CompactBoard::valuesWritten(*cell);
    cells.push_back(cell);
  }
  if (_inkController) _inkController->addInkCount(static_cast<int>(chosen.size()));
  if (_timeline) {
    _timeline->addAction(foundation::memory::makeRecycled<timeline::actions::BlockersUpdateBossHealthAction>(
                             InkController::INK_ELEMENT, chosen),
                         0);
    auto data = foundation::memory::makeRecycled<domain::InkwellSpawnData>(_inkwellsSpawned, std::move(cells), count);
    _timeline->addAction(foundation::memory::makeRecycled<timeline::actions::InkwellSpawnInkAction>(std::move(data)),
                         SPAWN_ACTION_DELAY);
  }
  // Only a turn that chose stones can answer BREAK, and only when the cycle end did not come from
  // the user's move.
  return _breakOnSpawn ? BREAK : NONE;
}

INJECT_CLASS(InkwellController, "com.tramlo.vantrel.game.controllers.InkwellController",
    "com.tramlo.vantrel.game.controllers.CycleStartEndMechanicBase",
    R"({"vars":[{"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"},)"
    R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_builderDO","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.FieldBuilderDO"},)"
    R"({"name":"_inkController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.InkController"},)"
    R"({"name":"_motionController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.motion.MotionController"},)"
    R"({"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
    R"({"name":"_timeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}]})")
    .ctor<>()
    .field("_ed", &InkwellController::_ed)
    .field("_field", &InkwellController::_field)
    .field("_builderDO", &InkwellController::_builderDO)
    .field("_inkController", &InkwellController::_inkController)
    .field("_motionController", &InkwellController::_motionController)
    .field("_random", &InkwellController::_random)
    .field("_timeline", &InkwellController::_timeline);

}  // namespace vantrel::game::controllers
