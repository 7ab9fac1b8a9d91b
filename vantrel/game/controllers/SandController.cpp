/*
 * Spreads sand to neighbouring stones at cycle ends and keeps the sand count in step with the
 * board. During a cycle, update() looks at explosions and latches _sandDestroyed once one clears
 * sand; executeCycleStartMechanic() resets the latch beforehand. At the end,
 * internalExecuteCycleEndMechanic() asks fillSand() for a target, which gathers the sand stones,
 * then their fitting neighbours, and draws one, unless the latch is set. The chosen stone is
 * written and passed to the timeline, and updateSandCount() recounts afterwards.
 */
#include "vantrel/game/controllers/SandController.h"

#include "foundation/memory/Recycler.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/SAND.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/BlockersUpdateBossHealthAction.h"
#include "vantrel/game/timeline/actions/BossDamageAction.h"
#include "vantrel/game/timeline/actions/view/PlayConcrateEffectAction.h"
#include "vantrel/game/timeline/actions/view/UpdateCounterAction.h"

namespace vantrel::game::controllers {

using selector::SelectType;
namespace actions = timeline::actions;

SandController::SandController() {
  // Room for a board's sand and its neighbours now, rather than growing over
  // the first spreads of every level.
  constexpr auto board = static_cast<std::size_t>(FieldTable::DEFAULT_WIDHT) * FieldTable::DEFAULT_HEIGHT;
  _sandList.reserve(board);
  _selectedStones.reserve(board);
  _aroundCells.reserve(Direction::NORMAL.size());
}
SandController::~SandController() = default;

selector::SAND* SandController::_sandSelector() {
  // One selector serves all controllers. Callers borrow the pointer and must not delete it.
  static selector::SAND instance;
  return &instance;
}

void SandController::executeCycleStartMechanic() {
  CycleStartEndMechanicBase::executeCycleStartMechanic();
  // The latch must fall before the cycle's explosions arrive: one left over from earlier would
  // stop this cycle's spread.
  _sandDestroyed = false;
}

void SandController::update(Explosion& explosion) {
  if (!_sandDestroyed) _sandDestroyed = isClearSand(explosion);
}

bool SandController::isSand(const GameStone& stone) const { return stone.sandLevel > 0; }

bool SandController::isClearSand(Explosion& explosion) {
  if (explosion.sandExploded()) return true;
  const GameStone* stone = explosion.stone().get();
  // A net shields the sand: a sanded stone that is still netted, or whose net went in this very
  // explosion, does not count as cleared.
  return stone && isSand(*stone) && !stone->isNet() && !explosion.netExploded();
}

bool SandController::sandCanFill(const GameStone& stone) const { return !stone.isNet(); }

bool SandController::canFilingCell(const GameCell& cell) const {
  if (cell.isMirror() && !cell.hasIce() && !cell.hasPuddle()) return false;
  const auto& column = cell.columnData;
  // A column bars sand only while it is not destroyed and its health for this cell is 0.
  return !column || column->desroyed || column->cellHealth(&cell) != 0;
}

// The two exceptions lift only their own test: a SWIPE may be locked or indestructible, but under
// a net it is still refused. Refusing stones that already have sand keeps a spread from
// overwriting their level.
bool SandController::canFiling(const GameStone& stone) const {
  const StoneType* kind = stone.stoneType();
  if (stone.getLevel() < 1 && kind != StoneType::EMPTY_COLUMN) return false;
  if (stone.lockCombination || stone.isNet() || stone.isAmber() || stone.isSand() || stone.isInkElement()) return false;
  if ((stone.lockExplode || stone.isIndestructible()) && kind != StoneType::SWIPE) return false;
  for (const StoneType* refused : {StoneType::EMPTY, StoneType::FISH, StoneType::WATER, StoneType::PLATE,
                                   StoneType::LOCK, StoneType::HORN, StoneType::MOTION, StoneType::EMPTY_NET,
                                   StoneType::GHOST})
    if (kind == refused) return false;
  return !StoneType::isRune(kind);
}

SandController::StoneList& SandController::selectStones(selector::IStoneSelector* selector, StoneList& list,
                                                        const SelectType* selectType) {
  list.clear();
  if (_field) _field->selectStones(selector, selectType, nullptr, list);
  return list;
}

// Pairs each fitting neighbour with the level of the source beside it. With sources of level 2 and
// 1 both touching stone A, and only the first touching B, the list holds (2,A), (2,B) and (1,A): A
// is drawn two times in three and gets level 2 or 1 by the entry drawn. The result is the member
// list itself, so the next call overwrites it.
SandController::FillList& SandController::selectPotentialStonesForFill(const StoneList& sources) {
  _selectedStones.clear();
  if (!_field) return _selectedStones;
  for (const auto& source : sources) {
    if (!sandCanFill(*source)) continue;
    _aroundCells.clear();
    _field->selectCellsAround(*source, _aroundCells);
    for (const auto& cell : _aroundCells) {
      const GameStonePtr& stone = cell->getStone();
      // A stone beside two sources is listed twice: twice as likely.
      if (stone && canFilingCell(*cell) && canFiling(*stone)) _selectedStones.emplace_back(source->sandLevel, stone);
    }
  }
  // Lets go of the shared cells but keeps the reserved room for the next spread.
  _aroundCells.clear();
  return _selectedStones;
}

std::optional<FillStone> SandController::getFilledStone(const FillList& list) {
  if (list.empty()) return std::nullopt;
  // The empty list has left already, so nextInt() never gets 0 as its bound. Without a generator
  // the first entry is taken.
  const int index = _random ? _random->nextInt(static_cast<int>(list.size())) : 0;
  return list[static_cast<std::size_t>(index)];
}

std::optional<FillStone> SandController::fillSand() {
  if (_sandDestroyed) {
    // The latch is used up here, so a later end with no sand cleared spreads again.
    _sandDestroyed = false;
    return std::nullopt;
  }
  selectStones(_sandSelector(), _sandList, SelectType::ACTIVE_FIELD);
  std::optional<FillStone> fill = getFilledStone(selectPotentialStonesForFill(_sandList));
  // The result holds its own copy of the entry, so both lists can be emptied without losing the
  // target.
  _sandList.clear();
  _selectedStones.clear();
  _sandDestroyed = false;
  return fill;
}

std::string SandController::internalExecuteCycleEndMechanic() {
  if (std::optional<FillStone> fill = fillSand()) {
    GameStone& target = *fill->stone;
    target.sandLevel = fill->level;
    // Comes after the level is written, so that the compact board is told of the cell when its
    // stone already has the new value.
    if (const GameCell* at = target.standingIn()) CompactBoard::valuesWritten(*at);
    // The one stone sanded is the end's only write on the board.
    if (_timeline && _timeline->factory && _timeline->factory->fallController)
      _timeline->factory->fallController->placeTouched(target.posX(), target.posY());
    if (_timeline) {
      _timeline->addAction(foundation::memory::makeRecycled<actions::view::PlayConcrateEffectAction>(
                               ConcreteEffect::SAND_CREATE, target.posX(), target.posY(), fill->level),
                           0);
      _timeline->addAction(
          foundation::memory::makeRecycled<actions::BlockersUpdateBossHealthAction>(DESTROY_SAND, fill->stone), 0);
    }
  }
  // Runs after the write so that the new sand stone is counted, and also without a spread, since
  // sand cleared in the cycle lowers the count.
  updateSandCount(false, false);
  return NONE;
}

// From 3 to 4 sand stones, the counter gets 4, boss damage is queued and the panel counts up by 1.
// From 0 to 5 with onInitialise set, the counter gets 5 and neither action is queued. From 4 to 3
// only the counter changes.
void SandController::updateSandCount(bool force, bool onInitialise) {
  if (!force && !_canExecute) return;
  const int n = static_cast<int>(selectStones(_sandSelector(), _sandList, SelectType::ALL_FIELD).size());
  _sandList.clear();
  // At zero, unforced recounts stop at the first line; a forced one that finds sand turns them on
  // again.
  _canExecute = n > 0;
  if (n == _sandCount) return;
  if (_counter) _counter->setCounterValue(DESTROY_SAND, n);
  if (n > _sandCount) {
    if (_bossFight && _bossFight->isBossLevel())
      if (auto bossCounter = _bossFight->bossCounter()) bossCounter->setCounterValue(DESTROY_SAND, n);
    if (_timeline) {
      if (!onInitialise) _timeline->addAction(foundation::memory::makeRecycled<actions::BossDamageAction>(nullptr), 0);
      // The panel counts up only from a count it already showed.
      if (_sandCount > 0)
        _timeline->addAction(foundation::memory::makeRecycled<actions::view::UpdateCounterAction>(DESTROY_SAND, 1), 0);
    }
  }
  // Stored last, as the tests above compare with the previous count.
  _sandCount = n;
}

void SandController::copyStateFrom(const SandController& real) {
  // Only the flags and the count cross over; each controller keeps its own field, timeline and
  // scratch lists.
  _canExecute = real._canExecute;
  _sandCount = real._sandCount;
  _sandDestroyed = real._sandDestroyed;
}

// The five names in the vars text are the five registered with field(); keep them matched when a
// dependency is added.
INJECT_CLASS(SandController, "com.tramlo.vantrel.game.controllers.SandController",
    "com.tramlo.vantrel.game.controllers.CycleStartEndMechanicBase",
    R"({"vars":[{"name":"_bossFight","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossFightController"},)"
    R"({"name":"_counter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
    R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
    R"({"name":"_timeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}]})")
    .ctor<>()
    .field("_bossFight", &SandController::_bossFight)
    .field("_counter", &SandController::_counter)
    .field("_field", &SandController::_field)
    .field("_random", &SandController::_random)
    .field("_timeline", &SandController::_timeline);

}  // namespace vantrel::game::controllers
