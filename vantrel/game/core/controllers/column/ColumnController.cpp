/*
 * Links the cells of each column on the board to one shared ColumnData and decides how explosions
 * hit, damage or are blocked by it. setupSource has to run first, since it fills the cell list and
 * the flag the other steps depend on. For an explosion, stopExplosion answers whether it is held
 * back, and update takes the health and queues the timeline actions. Both trace a chain back to
 * its root explosion, which update records in the column so that later explosions of the same
 * chain can be refused.
 */
#include "vantrel/game/core/controllers/column/ColumnController.h"

#include <algorithm>
#include <cmath>

#include "foundation/Cc.h"
#include "foundation/memory/Recycler.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/cells/COLUMN_CELLS.h"
#include "vantrel/game/selector/cells/COLUMN_WORK_CELLS.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/DestroyColumnAction.h"
#include "vantrel/game/timeline/actions/view/CreateStoneWrapper.h"
#include "vantrel/game/timeline/actions/view/ExplodeColumnViewAction.h"

namespace vantrel::game::core::controllers::column {

using stonesComponents::ColumnData;

namespace {

bool stopsWaves(const ExplosionEffect* effect) {
  for (const ExplosionEffect* e :
       {ExplosionEffect::BIG_BOMB, ExplosionEffect::CROSS, ExplosionEffect::BIG_CROSS, ExplosionEffect::CROSS_DIAGONAL,
        ExplosionEffect::BOMB, ExplosionEffect::HORIZONTAL, ExplosionEffect::VERTICAL, ExplosionEffect::DIAGONAL,
        ExplosionEffect::ICE_CREAM_ROLL_BONUS, ExplosionEffect::ICE_CREAM_ROLL})
    if (effect == e) return true;
  return false;
}

int sign(int v) { return (v > 0) - (v < 0); }

// Roots are matched by identity, and an entry counts only when its hit flag is true.
bool hitBy(const ColumnData& column, const Explosion* root) {
  for (const auto& [explosion, hit] : column.explosions)
    if (explosion.get() == root && hit) return true;
  return false;
}

}  // namespace

ColumnController::ColumnController() = default;
ColumnController::~ColumnController() = default;

// Points from the first area position towards the cell, so the result depends on what stands at
// the front of the area. With the cell at (4,4) and the first position at (4,5), the offset (0,-1)
// is looked up. An empty area gives TOP.
const Direction* ColumnController::getDirection(const GameCell* cell) {
  if (!cell || !cell->columnData) return nullptr;
  const auto& area = cell->columnData->area;
  if (area.empty()) return Direction::TOP;
  const int dx = cell->posX() - area.front()->x;
  const int dy = cell->posY() - area.front()->y;
  return Direction::getDirection(sign(dx), sign(dy));
}

GameCell* ColumnController::cellOf(const GameStone& stone) const {
  return _field ? _field->getCell(stone.posX(), stone.posY()) : nullptr;
}

void ColumnController::setupSource() {
  _columnCells.clear();
  if (!_field) return;
  selector::cells::COLUMN_CELLS columnCells;
  _field->table()->selectCells(&columnCells, selector::SelectType::ALL_FIELD, nullptr, _columnCells);
  _columns = !_columnCells.empty();
  // A copy, because the loop appends to _columnCells and would otherwise invalidate its own
  // iterators.
  const std::vector<GameCell*> bases = _columnCells;
  for (GameCell* base : bases) {
    std::shared_ptr<ColumnData> column = base->columnData;
    // Has to precede the insert below: once the base itself is at the front of the area, its
    // offset would be (0,0).
    column->direction = getDirection(base);
    // Every chain that hits the column is kept for the level: room for a
    // board's worth before the first.
    column->explosions.reserve(EXPLOSIONS_ROOM);
    // With the base first, cellsArea starts at the base too, and update relies on that order when
    // it wears a PROGRESS column down from the far end.
    column->area.insert(column->area.begin(), std::make_shared<data::Position>(base->posX(), base->posY()));
    for (const auto& position : column->area) {
      GameCell* cell = _field->getCell(position->x, position->y);
      if (!cell || cell->isNull) {
        Cc::logch("Column", "[ERROR] column at " + std::to_string(base->posX()) + "," + std::to_string(base->posY()) +
                                ": area cell " + std::to_string(position->x) + "," + std::to_string(position->y) +
                                " is not on the board; skipped");
        continue;
      }
      // Each base carries its own data before the loop starts, so an earlier column cannot take
      // over the base of a later one.
      if (cell != base && cell->columnData && cell->columnData != column) {
        Cc::logch("Column", "[ERROR] column cell " + std::to_string(position->x) + "," + std::to_string(position->y) +
                                " belongs to two columns; kept in the first");
        continue;
      }
      cell->columnData = column;
      column->cellsArea.push_back(cell);
      column->setCellHealth(cell, column->defaultLevel);
      if (GameStone* stone = cell->getStone().get()) {
        const StoneType* type = stone->stoneType();
        // Only placeholder kinds become column filler; another stone already standing on the
        // column stays as it is.
        if (type == StoneType::RANDOM || type == StoneType::EMPTY) stone->stoneType(StoneType::EMPTY_COLUMN);
      } else {
        cell->putStone(std::make_shared<GameStone>(StoneType::EMPTY_COLUMN, cell->posX(), cell->posY()));
      }
      // Bases are in the list already; adding the rest lets stopWave test every linked cell, not
      // just the bases.
      if (cell != base) _columnCells.push_back(cell);
    }
  }
}

// A stone with any level left shields the column cell under it. availableExplode, stopExplosion
// and update share this test, so they agree on when the column is exposed.
bool ColumnController::availableStone(const GameStone& stone) const { return stone.getTotalLevel() == 0; }

// Not a pure query: an EMPTY stone that passes is turned into EMPTY_COLUMN on the way. The net
// test comes first, so a netted stone on a column cell passes whatever its kind or level.
bool ColumnController::availableExplode(GameCell* cell, GameStone& stone) {
  if (!_columns) return false;
  if (cell && cell->columnData && stone.isNet()) return true;
  if (stone.stoneType() == StoneType::LOCK) return false;
  if (!cell || !cell->columnData || cell->columnData->desroyed) return false;
  if (!cell->columnData->availableCell(cell) || !availableStone(stone)) return false;
  if (stone.stoneType() == StoneType::EMPTY) stone.stoneType(StoneType::EMPTY_COLUMN);
  return true;
}

// True means the explosion is held back, either by a column standing in the wave's way or by the
// rules of the column cell it reached.
bool ColumnController::stopExplosion(Explosion& explosion) {
  if (!hasColumns() || !explosion.stone()) return false;
  if (stopWave(explosion)) return true;
  GameStone& stone = *explosion.stone();
  GameCell* cell = cellOf(stone);
  // availableStone is asked here as well because availableExplode lets a netted stone through
  // without checking its level.
  if (cell && cell->columnData && availableStone(stone) && availableExplode(cell, stone))
    return !checkExplsionRules(cell, explosion);
  return false;
}

// Tells whether a column cell stands between the parent's stone and this one. With the parent at
// (2,5) and the stone at (6,5), d is 4 along the row: a working column cell at (4,5) is 2 away in
// the same direction and stops the wave, while one at (8,5) lies the opposite way and does not.
// The caller must have checked that the explosion has a stone.
bool ColumnController::stopWave(Explosion& explosion) {
  const std::shared_ptr<Explosion> parent = explosion.parentExplosion.lock();
  if (!parent || explosion.delayedExplosion || !stopsWaves(parent->effect()) || !parent->stone()) return false;
  const GameStone& stone = *explosion.stone();
  int dx = stone.posX() - parent->stone()->posX();
  int dy = stone.posY() - parent->stone()->posY();
  if (parent->effect() == ExplosionEffect::BIG_CROSS && dx != 0 && dy != 0) {
    // A stone on a side line of the wide cross is measured from the centre line.
    if (std::abs(dx) == 1) dx = 0;
    if (std::abs(dy) == 1) dy = 0;
  }
  // For the wide cross an offset of (4,1) has become (4,0), so d is 4 and the direction runs along
  // the row. An offset of (1,1) has become (0,0); no cell can be nearer than 0, so nothing stops
  // that wave.
  const double d = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  const Direction* direction = Direction::getDirectionDiagonal(sign(dx), sign(dy));
  if (!direction) return false;
  selector::cells::COLUMN_WORK_CELLS working;
  for (GameCell* cell : _columnCells) {
    if (!_field->checkStoneInActiveField(cell->posX(), cell->posY(), selector::SelectType::ACTIVE_FIELD)) continue;
    if (!working.check(cell)) continue;
    const int cx = stone.posX() - cell->posX();
    const int cy = stone.posY() - cell->posY();
    // Distances are taken from the hit stone, and the limit is strict, so a cell as far away as
    // the wave's source does not block it.
    if (std::sqrt(static_cast<double>(cx) * cx + static_cast<double>(cy) * cy) >= d) continue;
    if (Direction::getDirectionDiagonal(sign(cx), sign(cy)) == direction) return true;
  }
  return false;
}

// Climbs to the top of the chain. Parents are held weakly, so the climb ends at the first
// explosion whose parent is gone; null gives null.
std::shared_ptr<Explosion> ColumnController::recursiveParentExplosion(std::shared_ptr<Explosion> explosion) {
  while (explosion) {
    std::shared_ptr<Explosion> parent = explosion->parentExplosion.lock();
    if (!parent) break;
    explosion = std::move(parent);
  }
  return explosion;
}

// True lets the explosion hit the column, and one without a parent always may. The order of the
// tests matters, since each special case returns before the general rule of one hit per chain. The
// cell must have column data.
bool ColumnController::checkExplsionRules(GameCell* cell, Explosion& explosion) {
  const std::shared_ptr<Explosion> parent = explosion.parentExplosion.lock();
  const std::shared_ptr<Explosion> root = recursiveParentExplosion(parent);
  if (!root) return true;
  const ColumnData& column = *cell->columnData;
  const ExplosionEffect* effect = root->effect();
  if (effect == ExplosionEffect::EXCALIBUR && root->stone() && explosion.stone()) {
    const GameStone& from = *root->stone();
    const GameStone& stone = *explosion.stone();
    const int dx = from.posX() - stone.posX();
    const int dy = from.posY() - stone.posY();
    // A root right beside the stone passes: (3,5) against (4,5) is a distance of 1, while a
    // diagonal neighbour at about 1.41 goes on to the tests below.
    if (std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy) <= 1.0) return true;
    GameCell* rootCell = cellOf(from);
    const bool inColumn = std::find(column.cellsArea.begin(), column.cellsArea.end(), rootCell) != column.cellsArea.end();
    const Direction* toRoot = Direction::getDirection(sign(dx), sign(dy));
    // From farther off, the root must stand outside the column and not along its axis, either way.
    // Otherwise the general rule below decides.
    if (!inColumn && toRoot && toRoot != column.direction && toRoot != Direction::invert(column.direction)) return true;
  }
  if (effect == ExplosionEffect::SWIPE && parent->effect() == ExplosionEffect::BOMB && !hitBy(column, root.get()))
    return true;
  if (root->startEffect == StartEffect::WAND && explosion.effect() == ExplosionEffect::BARRIER) return false;
  // A chain already recorded by update is refused here; a DESTROY_BONUSES root is exempt and may
  // hit again.
  if (effect != ExplosionEffect::DESTROY_BONUSES) return !hitBy(column, root.get());
  return true;
}

void ColumnController::update(Explosion& explosion) {
  if (!hasColumns() || !explosion.stone()) return;
  GameStone& stone = *explosion.stone();
  GameCell* cell = cellOf(stone);
  if (!cell || !cell->columnData || !cell->columnData->availableCell(cell) || !availableStone(stone)) return;
  ColumnData& column = *cell->columnData;
  explosion.showView(true);
  GameCell* damaged = nullptr;
  int level = 0;
  if (column.type == ColumnData::PROGRESS) {
    // A PROGRESS column loses health from its far end, whichever cell was struck. With cells base,
    // a, b at health 1 and bare stones, three hits empty b, then a, then the base. Cells whose
    // stone still has levels are passed over, and if none is left the hit does nothing more.
    for (auto it = column.cellsArea.rbegin(); it != column.cellsArea.rend(); ++it) {
      GameCell* candidate = *it;
      if (column.cellHealth(candidate) > 0 && candidate->getStone() && availableStone(*candidate->getStone())) {
        damaged = candidate;
        break;
      }
    }
    if (!damaged) return;
  } else {
    damaged = cell;
  }
  level = column.cellHealth(damaged);
  column.setCellHealth(damaged, level - 1);
  // The root is looked up from the parent, just as in checkExplsionRules; the two must stay alike
  // or the recorded chain would not be recognised.
  if (std::shared_ptr<Explosion> root = recursiveParentExplosion(explosion.parentExplosion.lock()))
    if (!hitBy(column, root.get())) column.explosions.emplace_back(root, true);
  if (_scoreController)
    _scoreController->addScoreForConcrateEffect(explosion.sharedFromThis<Explosion>(), ConcreteEffect::COLUMN_DAMAGE, 0);
  if (!_timeline) return;
  // The view action gets the worn cell and its level before the hit, so 2 when health went from 2
  // to 1. Once the whole column has no health left, the destroy action is queued instead, with the
  // struck cell.
  if (column.health() > 0)
    _timeline->addAction(foundation::memory::makeRecycled<timeline::actions::view::ExplodeColumnViewAction>(damaged, level), 0);
  else
    _timeline->addAction(
        foundation::memory::makeRecycled<timeline::actions::DestroyColumnAction>(cell, explosion.sharedFromThis<Explosion>()),
        DESTROY_DELAY);
}

void ColumnController::updateType(GameStone& stone) {
  if (!_columns) return;
  GameCell* cell = cellOf(stone);
  if (!cell || !cell->workColumn()) return;
  // Only the position of the passed stone is used; the cell may hold a different stone by now, and
  // that one is converted.
  const std::shared_ptr<GameStone>& current = cell->getStone();
  if (!current || current->stoneType() != StoneType::EMPTY) return;
  current->stoneType(StoneType::EMPTY_COLUMN);
  if (_timeline) _timeline->addAction(foundation::memory::makeRecycled<timeline::actions::view::CreateStoneWrapper>(current), 0);
}

void ColumnController::findColumn(Explosion* explosion, StoneList& list) {
  if (!_columns || !explosion) return;
  // Starting from the root covers the whole chain, so columns reached by sibling explosions are
  // found too.
  std::shared_ptr<Explosion> root = recursiveParentExplosion(explosion->sharedFromThis<Explosion>());
  if (root) addColumnStones(*root, list);
}

// Walks the explosion tree depth first and appends to the list without clearing it. A column
// reached by two explosions of the tree has its stones listed twice, so callers must cope with
// duplicates.
void ColumnController::addColumnStones(Explosion& explosion, StoneList& list) {
  if (explosion.stone())
    if (GameCell* cell = cellOf(*explosion.stone()); cell && cell->workColumn())
      for (GameCell* columnCell : cell->columnData->cellsArea)
        if (columnCell->getStone()) list.push_back(columnCell->getStone());
  for (const auto& child : explosion.explosions()) addColumnStones(*child, list);
}

// The board holds this controller too: a board made on request may ask for it
// before the level's other services exist, and the level's wiring injects
// them later.
INJECT_CLASS(ColumnController, "com.tramlo.vantrel.game.core.controllers.column.ColumnController", nullptr,
    R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_timeline","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"},)"
    R"({"name":"_counter","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
    R"({"name":"_scoreController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.ScoreController"}]})")
    .ctor<>()
    .field("_field", &ColumnController::_field)
    .field("_timeline", &ColumnController::_timeline)
    .field("_counter", &ColumnController::_counter)
    .field("_scoreController", &ColumnController::_scoreController);

}  // namespace vantrel::game::core::controllers::column
