/*
 * Decides which of two cell colours an explosion spreads, paints the cell and keeps the level's
 * colour counts right. setupSource() must run first, as it counts the coloured cells and sets
 * _haveColors, without which updateExplosion() and update() do nothing. updateExplosion() settles
 * the colour of super and paired explosions and flags the places that may not be coloured.
 * update() then finds the colour, paints, and reports the change. The helper members collect
 * candidate colours during one lookup, and _counts holds the changes of one update() call.
 */
#include "vantrel/game/controllers/CellColorController.h"

#include "foundation/memory/Recycler.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/Exploder.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/ChestController.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/cells/CELL_COLOR_1.h"
#include "vantrel/game/selector/cells/CELL_COLOR_2.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/PlayConcrateEffectAction.h"
#include "vantrel/game/timeline/actions/view/UpdateCounterAction.h"

namespace vantrel::game::controllers {

using selector::SelectType;

namespace {
// Both colours report to the view under this one key; the level counter keeps them apart by
// nameColor().
const std::string CELL_COLOR_GOAL = "cell_color";

// The board's own table, asked inline: every explosion asks a few times.
GameCell* cellAt(const GameField& field, int x, int y) { return field.table()->getCell(x, y); }
}

// The number that goes with the colour into the score and the visual effect; 0 stands for neither
// colour.
int CellColorController::effectId(const CellColor* color) {
  if (color == CellColor::LIGHT) return 1;
  if (color == CellColor::DARKNESS) return 2;
  return 0;
}

CellColorController::CellColorController() = default;
CellColorController::~CellColorController() = default;

// Whatever is not LIGHT lands in the second slot, so callers must rule out null first, as
// setCellColor() does.
int& CellColorController::countOf(const CellColor* color) {
  return color == CellColor::LIGHT ? _counts.first : _counts.second;
}

// The change since update() last cleared the counts, not the number of cells on the board; it can
// be negative.
int CellColorController::diffCount(const CellColor* color) const {
  if (color == CellColor::LIGHT) return _counts.first;
  if (color == CellColor::DARKNESS) return _counts.second;
  return 0;
}

// The order matters: the first call writes the counter values that the second one reads.
void CellColorController::setupSource() {
  updateCountOnField();
  _haveColors = getHaveColorsOnLevel();
}

void CellColorController::clearColorDic() {
  _helperLight = nullptr;
  _helperDarkness = nullptr;
}

// Null is ignored, so the result of checkStone() can be passed in directly. There is one slot per
// colour, so adding the same colour again changes nothing.
void CellColorController::addColor(const CellColor* color, bool disabled) {
  if (!color || disabled) return;
  if (color == CellColor::LIGHT) _helperLight = color;
  if (color == CellColor::DARKNESS) _helperDarkness = color;
}

// With both colours gathered the turn decides: LIGHT for the player, DARKNESS otherwise or without
// a field. With one gathered that one wins, and with none the result is null.
const CellColor* CellColorController::colorChange(const CellColor* light, const CellColor* darkness) const {
  if (light && darkness && light != darkness)
    return _field && _field->player ? CellColor::LIGHT : CellColor::DARKNESS;
  return darkness ? darkness : light;
}

// On the player's turn LIGHT alone settles the matter, while DARKNESS alone does not, since a
// LIGHT found later would still win.
bool CellColorController::decided() const {
  // As colorChange: with its own colour gathered, the side whose turn it is
  // wins whatever else is gathered.
  return _field && _field->player ? _helperLight != nullptr : _helperDarkness != nullptr;
}

void CellColorController::gatherNew(const std::vector<std::shared_ptr<Explosion>>& explosions) {
  if (!_field || decided()) return;
  // Every stone of a match is asked about its siblings: the table is read
  // straight, and the check gives the cell's colour or nothing, so a colour
  // already gathered (or none) needs no check.
  const FieldTable& table = *_field->table();
  for (const auto& child : explosions) {
    // Asked again before each stone, so the walk stops as soon as the outcome can no longer
    // change.
    if (decided()) return;
    const GameStone* stone = child->disableCreateColor ? nullptr : child->stone().get();
    if (!stone) continue;
    const GameCell* cell = table.getCell(stone->posX(), stone->posY());
    if (!cell) continue;
    const CellColor* color = cell->cellColor;
    if ((color == CellColor::LIGHT && !_helperLight) || (color == CellColor::DARKNESS && !_helperDarkness))
      addColor(checkStone(stone));
  }
}

const CellColor* CellColorController::gathered() const { return colorChange(_helperLight, _helperDarkness); }

// Says whether the cell itself lets a colour in or out; the stone on it is judged separately. A
// null cell, such as one off the table, is refused.
bool CellColorController::availableCell(const GameCell* cell) const {
  if (!cell) return false;
  if (cell->hasIce() || cell->hasInk() || cell->hasPuddle() || cell->isMirror() || cell->workColumn())
    return false;
  return true;
}

// A null stone is refused, so an empty cell neither lends nor takes a colour. A net counts as an
// obstacle only when the caller asks for that check.
bool CellColorController::availableStone(const GameStone* stone, bool netCheck) const {
  if (!stone) return false;
  if (stone->isAmber() || stone->isInkElement() || stone->isSand()) return false;
  if (netCheck && stone->isNet()) return false;
  const StoneType* type = stone->stoneType();
  return !(type->barrier || type == StoneType::SWIRL || type == StoneType::MILK);
}

const CellColor* CellColorController::checkStone(const GameStone* stone) const {
  if (!stone || !_field) return nullptr;
  GameCell* cell = cellAt(*_field, stone->posX(), stone->posY());
  // The answer is the cell's colour or nothing: a cell without one needs no check.
  if (cell && cell->cellColor == nullptr) return nullptr;
  // A null cell gets past the test above and is turned away here, so the lines below can use the
  // cell freely.
  if (!availableCell(cell)) return nullptr;
  // Usually the stone is the cell's own: one answer for both.
  const GameStone* onCell = cell->getStone().get();
  if (!availableStone(stone) || (onCell != stone && !availableStone(onCell))) return nullptr;
  return cell->cellColor;
}

bool CellColorController::disableCreateColor(int x, int y, bool netCheck) const {
  return disabledOn(_field ? cellAt(*_field, x, y) : nullptr, netCheck);
}

// The answer is true when colouring is forbidden. A missing field or a cell off the table
// therefore counts as disabled.
bool CellColorController::disabledOn(const GameCell* cell, bool netCheck) const {
  if (!availableCell(cell)) return true;
  return !availableStone(cell->getStone().get(), netCheck);
}

// Works in two parts: first the colour for super or paired explosions that have none yet, then the
// disable flags, which are set for every explosion with a stone.
void CellColorController::updateExplosion(Explosion& explosion) {
  if (!_haveColors || !_field) return;
  const GameStone* stone = explosion.stone().get();
  if (!stone) return;
  if (!explosion.cellColor && (explosion.isSuper() || explosion.otherStone)) {
    // The helpers are shared by all lookups, so leftovers from an earlier one would mix into this
    // colour.
    clearColorDic();
    addColor(checkStone(stone));
    // Three places may lend a colour: the stone, its neighbour in the swipe direction and the
    // paired stone. If they differ, gathered() lets the turn decide.
    if (explosion.direction) {
      if (const GameStonePtr& near =
              _field->getStoneNear(stone->posX(), stone->posY(), explosion.direction, SelectType::ACTIVE_FIELD))
        addColor(checkStone(near.get()));
    }
    if (explosion.otherStone) addColor(checkStone(explosion.otherStone.get()));
    explosion.cellColor = gathered();
  }
  // This starts the flag afresh. The checks further down run only while it is false, so they can
  // forbid colouring but never allow it again.
  explosion.disableCreateColor = disableCreateColor(stone->posX(), stone->posY(), stone->duplicate);
  for (const auto& child : explosion.explosions()) {
    if (const GameStone* childStone = child->stone().get())
      child->disableCreateColor = disableCreateColor(childStone->posX(), childStone->posY(), childStone->duplicate);
  }
  if (explosion.otherStone && !explosion.disableCreateColor)
    explosion.disableCreateColor =
        disableCreateColor(explosion.otherStone->posX(), explosion.otherStone->posY(), false);
  // A super explosion also needs a free cell beside it: a stone at (3, 4) with direction (1, 0)
  // asks about (4, 4).
  if (explosion.isSuper() && explosion.direction && !explosion.disableCreateColor)
    explosion.disableCreateColor = disableCreateColor(stone->posX() + explosion.direction->x(),
                                                      stone->posY() + explosion.direction->y(), false);
}

// Looks for the colour in a fixed order: the explosion's own, the one set on the spawned stone,
// then what the parent and siblings lend. An explosion without a parent asks its children, and
// only when its effect is NONE. The first two answers return before the helpers are cleared, so
// the gathering starts from empty slots only when it is needed.
const CellColor* CellColorController::colorExplosion(const Explosion& explosion) {
  if (explosion.cellColor) return explosion.cellColor;
  if (const GameStonePtr& spawned = explosion.spawnStone(); spawned && spawned->spawnCellColor)
    return spawned->spawnCellColor;
  clearColorDic();
  // The parent lives through the look: nothing below drops a node.
  if (const Explosion* parent = explosion.parentExplosion.get()) {
    // A disabled colour is never gathered: its stone is not looked at.
    if (parent->cellColor)
      addColor(parent->cellColor);
    else if (!parent->disableCreateColor)
      addColor(checkStone(parent->stone().get()));
    // Only for these effects may siblings lend a colour; for others the parent alone counts.
    const ExplosionEffect* effect = parent->effect();
    if (effect == ExplosionEffect::NONE || effect == ExplosionEffect::KEY || effect == ExplosionEffect::ENERGY ||
        effect == ExplosionEffect::SWIPE || effect == ExplosionEffect::ICE_CREAM_ROLL ||
        effect == ExplosionEffect::ICE_CREAM_ROLL_BONUS) {
      const bool all = effect == ExplosionEffect::NONE;
      if (all) {
        // Every sibling counts, so only a colour not gathered yet needs the
        // full check: a plain match would otherwise check each stone per stone.
        if (!decided()) gatherNew(parent->explosions());
        return gathered();
      }
      // Here the order of the siblings counts. In a chain A, B, C asked for B, the walk stops at A
      // if A lends a colour, otherwise at B; C is never looked at.
      for (const auto& child : parent->explosions()) {
        const CellColor* lent = child->disableCreateColor ? nullptr : checkStone(child->stone().get());
        addColor(lent);
        if (all) continue;
        if (child.get() == &explosion || lent) break;
      }
    }
  } else if (explosion.effect() == ExplosionEffect::NONE) {
    // The children are asked, while the explosion's own stone is not checked separately.
    gatherNew(explosion.explosions());
  }
  return gathered();
}

// Takes over only the last colour and the flag for colours on the level. The injected parts, the
// helpers and the counts stay this controller's own.
void CellColorController::copyStateFrom(const CellColorController& real) {
  _lastClolor = real._lastClolor;
  _haveColors = real._haveColors;
}

// Tries the parent first, then the child, and last a temporary explosion placed beneath the child.
const CellColor* CellColorController::distributeColorExplosion(Explosion* parent, Explosion* child) {
  if (parent) {
    if (const CellColor* color = colorExplosion(*parent)) return color;
  }
  if (!child) return nullptr;
  if (const CellColor* color = colorExplosion(*child)) return color;
  // With the child as its parent, the temporary explosion can pick up the colour of the child's
  // own stone, which the child's own lookup may not have asked for.
  Explosion plain(child->stone());
  // A child that no shared pointer owns cannot be handed out as one, so the temporary explosion
  // then stays without a parent.
  if (!child->weak_from_this().expired()) plain.parentExplosion = child->sharedFromThis<Explosion>();
  return colorExplosion(plain);
}

// Only a BOSS_AI_BONUS explosion can be refused, and only when neither its stone nor the explosion
// itself brings a colour.
bool CellColorController::availableProcess(const Explosion& explosion) const {
  const GameStonePtr& stone = explosion.stone();
  return (stone && stone->spawnCellColor) || explosion.effect() != ExplosionEffect::BOSS_AI_BONUS || explosion.cellColor;
}

void CellColorController::update(Explosion& explosion) {
  if (!_haveColors || !_field) return;
  // Cleared on every call, so that the reports at the end cover this explosion alone.
  _counts = {0, 0};
  const GameStonePtr& stone = explosion.stone();
  if (stone && availableProcess(explosion)) {
    const CellColor* color = colorExplosion(explosion);
    // Mostly nothing is painted (no colour, or the cell has it): the cell
    // read for that answers the check below too. A painting files actions
    // that may run at once, so the cell is read again after it.
    const GameCell* cell = cellAt(*_field, stone->posX(), stone->posY());
    if (color && cell && !cell->isNull && cell->cellColor != color) {
      // Painting may still be refused inside, for instance by an obstacle on the cell. The colour
      // is remembered on the explosion below either way, so it can be passed on.
      setCellColor(explosion, color);
      cell = cellAt(*_field, stone->posX(), stone->posY());
    }
    setLastColor(explosion, color);
    // Judged after the painting and written over the earlier flag, so lookups by child explosions
    // see the cell as it is now.
    explosion.disableCreateColor = disabledOn(cell, stone->duplicate);
    if (color) explosion.cellColor = color;
  }
  // Mostly nothing changed colour: no count to report.
  if (_counts.first != 0) updateColorCount(CellColor::LIGHT);
  // Repainting one cell from DARKNESS to LIGHT leaves the counts at 1 and -1, so both colours are
  // reported.
  if (_counts.second != 0) updateColorCount(CellColor::DARKNESS);
}

void CellColorController::setCellColor(Explosion& explosion, const CellColor* color) {
  if (!color) return;
  const GameStone* stone = explosion.stone().get();
  if (!stone) return;
  GameCell* cell = cellAt(*_field, stone->posX(), stone->posY());
  // Mostly the cell has the colour already; the checks below only read.
  if (!cell || cell->isNull || cell->cellColor == color) return;
  if (stone->isNet() || stone->isAmber() || stone->isSand() || stone->isInkElement()) return;
  const GameStone* onCell = cell->getStone().get();
  if (!availableStone(stone) || (onCell != stone && !availableStone(onCell))) return;
  if (cell->isLockMotion() || !availableCell(cell)) return;
  // A bare cell has no old colour to take off: painting it LIGHT gives 1 and 0, repainting a
  // DARKNESS cell gives 1 and -1.
  if (cell->cellColor) countOf(cell->cellColor) -= 1;
  countOf(color) += 1;
  cell->cellColor = color;
  // Must follow the write above, so that the new colour is already in the cell when the board is
  // told.
  CompactBoard::valuesWritten(*cell);
  const int id = effectId(color);
  // shared_from_this() needs an explosion owned by a shared pointer, so one built on the stack
  // must not come this far with a score controller set.
  if (_scoreController)
    _scoreController->addScoreForConcrateEffect(std::static_pointer_cast<Explosion>(explosion.shared_from_this()),
                                                ConcreteEffect::COLOR, id);
  if (_timeline)
    _timeline->addAction(foundation::memory::makeRecycled<timeline::actions::view::PlayConcrateEffectAction>(
                             ConcreteEffect::COLOR, stone->posX(), stone->posY(), id),
                         0);
}

void CellColorController::setLastColor(const Explosion& explosion, const CellColor* color) {
  // Other explosions, such as those that follow from a match, leave the remembered colour
  // untouched.
  if (!explosion.userMarch() && !explosion.isSuper()) return;
  // Only LIGHT is kept as such; DARKNESS and no colour are both stored as null.
  _lastClolor = color == CellColor::LIGHT ? CellColor::LIGHT : nullptr;
}

void CellColorController::updateColorCount(const CellColor* color) {
  const int d = diffCount(color);
  // A null colour also gives 0, so it returns before the colour is used below.
  if (d == 0) return;
  if (_counter) _counter->addCounterValue(color->nameColor(), d);
  if (_timeline)
    _timeline->addAction(foundation::memory::makeRecycled<timeline::actions::view::UpdateCounterAction>(CELL_COLOR_GOAL, d),
                         0);
}

// Counts the whole field and sets the counter values outright, unlike updateColorCount(), which
// adds a difference.
void CellColorController::updateCountOnField() {
  if (!_field) return;
  FieldTable* table = _field->table();
  selector::cells::CELL_COLOR_1 light;
  selector::cells::CELL_COLOR_2 darkness;
  FieldTable::CellList cells;
  table->selectCells(&light, SelectType::ALL_FIELD, nullptr, cells);
  const int lightCount = static_cast<int>(cells.size());
  // One list serves both selections, so its first size has to be taken before it is emptied.
  cells.clear();
  table->selectCells(&darkness, SelectType::ALL_FIELD, nullptr, cells);
  const int darknessCount = static_cast<int>(cells.size());
  if (_counter) {
    _counter->setCounterValue(CellColor::LIGHT->nameColor(), lightCount);
    _counter->setCounterValue(CellColor::DARKNESS->nameColor(), darknessCount);
  }
  // Runs after both values are set, so anything it reads from the counter is current. It is called
  // even when there is no counter.
  if (_bossAIController) _bossAIController->update();
}

// Chests count as well, because a level may start with no coloured cell and still hold a colour in
// one. If this is false, update() and updateExplosion() return at once for the level.
bool CellColorController::getHaveColorsOnLevel() const {
  if (_counter && (_counter->getValue(CellColor::LIGHT->nameColor()) > 0 ||
                   _counter->getValue(CellColor::DARKNESS->nameColor()) > 0))
    return true;
  return _chestController && (_chestController->haveCellColor(CellColor::LIGHT, SelectType::ALL_FIELD) ||
                              _chestController->haveCellColor(CellColor::DARKNESS, SelectType::ALL_FIELD));
}

// Optional: small boards (tests, tools) hold the controller without the whole level.
INJECT_CLASS(CellColorController, "com.tramlo.vantrel.game.controllers.CellColorController", nullptr,
             R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_counter","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
             R"({"name":"_timeline","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"},)"
             R"({"name":"_exploder","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.Exploder"},)"
             R"({"name":"_scoreController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.ScoreController"},)"
             R"({"name":"_chestController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.controllers.ChestController"},)"
             R"({"name":"_bossAIController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController"}]})")
    .ctor<>()
    .field("_field", &CellColorController::_field)
    .field("_counter", &CellColorController::_counter)
    .field("_timeline", &CellColorController::_timeline)
    .field("_exploder", &CellColorController::_exploder)
    .field("_scoreController", &CellColorController::_scoreController)
    .field("_chestController", &CellColorController::_chestController)
    .field("_bossAIController", &CellColorController::_bossAIController);

}  // namespace vantrel::game::controllers
