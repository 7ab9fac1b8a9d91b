/*
 * Marks stones that stand on free mirror cells and count for a goal, and answers the explosion of
 * a marked stone by exploding a copy of it. setupSource has to run first, since it builds the list
 * of mirrors and the grid by place that updateStone reads. From then on the update methods bring
 * the mirrored flag in line with a stone's place, blockers and goals, filing a redraw when it
 * changes. An explosion reaches updateProcessor, which uses up the mark and files the copy's
 * explosion on the timeline.
 */
#include "vantrel/game/controllers/MirrorController.h"

#include <algorithm>

#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/BonusProcessor.h"
#include "vantrel/game/Exploder.h"
#include "vantrel/game/controllers/FlowerController.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/requirements/BossSettings.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/selector/ALL.h"
#include "vantrel/game/selector/BLOCKERS_CELLS.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/cells/MIRROR_CELLS.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ExplodeAction.h"
#include "vantrel/game/timeline/actions/view/UpdateStonesAction.h"

namespace vantrel::game::controllers {

using selector::SelectType;

namespace {

// Goal types listed in NO_AVAILABLE never let a stone mirror. Both the registered goals and the
// requirement lists are filtered through this; the active goals of a boss fight are not.
bool mayMirror(std::string_view goalType) {
  const auto& never = MirrorController::NO_AVAILABLE;
  return std::find(std::begin(never), std::end(never), goalType) == std::end(never);
}

}  // namespace

MirrorController::MirrorController() = default;
MirrorController::~MirrorController() = default;

// Null means either off the board or a cell without a mirror. Places are stored row by row: with a
// width of 9, (2, 3) is entry 2 + 3 * 9 = 29. The bounds test on x matters as much as the one on
// y, since (9, 0) would otherwise read entry 9, which belongs to (0, 1).
GameCell* MirrorController::mirrorAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return nullptr;
  return _cells[static_cast<std::size_t>(x + y * _width)];
}

void MirrorController::setupSource() {
  _mirrors.clear();
  _cells.clear();
  _width = _field ? _field->width() : 0;
  _height = _field ? _field->height() : 0;
  _cells.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), nullptr);
  if (_field) {
    selector::cells::MIRROR_CELLS mirrorCells;
    GameField::CellList found;
    _field->selectCells(&mirrorCells, SelectType::ALL_FIELD, nullptr, found);
    // Both lists keep raw pointers, and the shared ones in found go away with this block, so the
    // field has to keep its cells alive for as long as this controller uses them.
    for (const auto& cell : found) {
      _mirrors.push_back(cell.get());
      _cells[static_cast<std::size_t>(cell->posX() + cell->posY() * _width)] = cell.get();
    }
  }
  // The order counts: updateStone does nothing until _canExecute is set, and files no redraw until
  // _setupComplete is. On a first set-up the opening marks are therefore made silently.
  _canExecute = !_mirrors.empty();
  if (_canExecute) updateMirrorStones();
  _setupComplete = true;
}

// Takes over the state of another board's controller for this one's own field. Pointers are never
// copied as they are: each cell is looked up again by its position, or this controller would work
// on the other board's cells. Without a field only the two flags are taken.
void MirrorController::copyStateFrom(const MirrorController& real) {
  _canExecute = real._canExecute;
  _setupComplete = real._setupComplete;
  if (!_field) return;
  // Only the mirrors' places are set: without mirrors there is nothing to
  // look up on the copy.
  if (real._mirrors.empty()) {
    _width = real._width;
    _height = real._height;
    // A cell is set only at a mirror's place: with no mirrors of its own
    // the list is already clear (the copy takes this at every trial).
    if (_mirrors.empty() && _cells.size() == real._cells.size()) return;
    _mirrors.clear();
    _cells.assign(real._cells.size(), nullptr);
    return;
  }
  auto own = [this](const GameCell* cell) { return cell ? _field->getCell(cell->posX(), cell->posY()) : nullptr; };
  // Sized once; later copies overwrite in place.
  _mirrors.resize(real._mirrors.size());
  for (std::size_t i = 0; i < _mirrors.size(); ++i) _mirrors[i] = own(real._mirrors[i]);
  _width = real._width;
  _height = real._height;
  _cells.resize(real._cells.size());
  for (std::size_t i = 0; i < _cells.size(); ++i) _cells[i] = own(real._cells[i]);
}

// Goes over every place and not just the mirrors, so that a stone no longer on a mirror loses its
// mark too.
void MirrorController::updateMirrorStones() {
  if (!_field) return;
  for (int x = 0; x < _width; ++x) {
    for (int y = 0; y < _height; ++y) {
      // Copied: marking may schedule work that holds the stone.
      GameStonePtr stone = _field->getStone(x, y);
      if (stone) updateStone(*stone);
    }
  }
}

// The cheaper pass over the mirror cells alone. It cannot clear the mark of a stone that has moved
// off a mirror; that takes updateStone on the stone itself or one of the passes over the whole
// field.
void MirrorController::updateMirrors() {
  for (GameCell* cell : _mirrors) {
    GameStonePtr stone = cell->getStone();
    if (stone && stone->stoneType() != StoneType::EMPTY) updateStone(*stone);
  }
}

void MirrorController::updateAllStones() {
  if (!_canExecute || !_field) return;
  selector::ALL all;
  GameField::StoneList stones;
  _field->selectStones(&all, SelectType::ALL_FIELD, nullptr, stones);
  for (const auto& stone : stones) updateStone(*stone);
}

// Works out the mark afresh and returns early when it is unchanged, so repeated calls file no
// repeated redraws. Off a mirror the mark can only be cleared. The flag is set even when
// updateView is false or the timeline is not ready; only the redraw is left out.
void MirrorController::updateStone(GameStone& stone, bool updateView) {
  if (!_canExecute) return;
  bool mirrored = false;
  if (GameCell* cell = mirrorAt(stone.posX(), stone.posY())) {
    mirrored = mirrorAvailable(stone, *cell);
    if (mirrored == stone.mirrored) return;
  } else {
    if (!stone.mirrored) return;
  }
  stone.mirrored = mirrored;
  if (!_setupComplete || !updateView) return;
  if (_gameTimeline && _gameTimeline->initialised)
    _gameTimeline->addAction(std::make_shared<timeline::actions::view::UpdateStonesAction>(
                                 timeline::actions::view::UpdateStonesAction::StoneList{stone.sharedFromThis<GameStone>()}),
                             0);
}

// One unblocked mirror under either stone serves both: with stone1 on a plain cell and stone2 on a
// free mirror, both are judged against stone2's cell. The flags are written directly because
// updateStone would clear the mark of the stone standing off the mirror. When neither has a free
// mirror, the marks stay as they were.
void MirrorController::superComboStones(GameStone* stone1, GameStone* stone2) {
  if (!stone1 || !stone2 || !_field) return;
  selector::BLOCKERS_CELLS blockers;
  auto freeMirror = [&](GameStone* stone) -> GameCell* {
    GameCell* cell = _field->getCell(stone->posX(), stone->posY());
    if (!cell || !cell->isMirror()) return nullptr;
    return blockers.check(cell, cell->getStone().get()) ? nullptr : cell;
  };
  GameCell* reference = freeMirror(stone1);
  if (!reference) reference = freeMirror(stone2);
  if (!reference) return;
  stone1->mirrored = mirrorAvailable(*stone1, *reference);
  stone2->mirrored = mirrorAvailable(*stone2, *reference);
}

void MirrorController::update(Explosion& explosion) {
  if (canExecute()) updateProcessor(explosion);
}

// A finished stone or any blocker refuses every kind, keys and energy included. Next come the
// level limits: a BOMB of level 1 is refused and one of level 2 goes on, while a SWIRL passes only
// up to level 1. Keys and energy then need no goal; all others must match one.
bool MirrorController::mirrorAvailable(GameStone& stone, GameCell& cell) {
  const StoneEffect* effect = stone.effect();
  if (stone.mirrorComplete || !blockerCheck(stone, cell)) return false;
  if (effect == StoneEffect::BOMB && stone.getLevel() < 2) return false;
  if (stone.stoneType() == StoneType::SWIRL && stone.getLevel() > 1) return false;
  if (effect == StoneEffect::KEY || effect == StoneEffect::ENERGY) return true;
  return isStoneGoal(stone);
}

bool MirrorController::blockerCheck(const GameStone& stone, const GameCell& cell) const {
  const int onStone = stone.amberLevel + stone.netLevel + stone.sandLevel + stone.inkElementLevel;
  // Ice is cut off at zero before the sum, as a negative level could hide another blocker: ice -1
  // with ink 1 would add up to 0 and pass as free.
  const int onCell = std::max(cell.iceLevel, 0) + cell.inkLevel + cell.puddleLevel;
  return onStone + onCell == 0;
}

bool MirrorController::notAvailadleStayOnMirror(const GameStone& stone) const {
  const StoneType* type = stone.stoneType();
  return type == StoneType::WATER || type == StoneType::INKWELL;
}

bool MirrorController::isStoneGoal(GameStone& stone) {
  const StoneType* type = stone.stoneType();
  const StoneEffect* effect = stone.effect();
  // Only these kinds can count for a goal at all; a CRAFT stone, for one, passes with a total
  // level of 1 but not of 2.
  const bool candidate =
      (StoneType::isRegular(type) && (effect == nullptr || effect == StoneEffect::NONE || StoneEffect::isBonus(effect))) ||
      type == StoneType::SWIRL || StoneType::isSuper(type) || StoneEffect::isSuper(effect) ||
      (type == StoneType::CRAFT && stone.getTotalLevel() <= 1);
  if (!candidate || !_lCController) return false;
  // A boss level is decided by its own goals alone: when none fits, the answer is false without a
  // look at the level's ordinary requirements. The same holds for the boss AI branch below, where
  // missing settings also give false.
  if (_bossFight && _bossFight->isBossLevel()) {
    for (const auto& goal : _bossFight->active()) {
      if (goal && _lCController->isStoneGoal(*goal, stone)) return true;
    }
    return false;
  }
  if (_bossAI && _bossAI->isBossLevel()) {
    if (stoneGoalReq(_bossAI->userReq(), stone)) return true;
    requirements::BossSettings* settings = _bossAI->bossSettings();
    return settings && stoneGoalReq(settings->requirements, stone);
  }
  // The goal registered for the kind counts only when its type may mirror:
  // a rune goal naming a colour must not mirror that colour.
  const auto& checkers = _lCController->stoneCheckers();
  auto registered = checkers.find(type->name());
  if (registered != checkers.end() && registered->second && mayMirror(registered->second->getType()) &&
      _lCController->stoneActive(type->name(), checkers))
    return true;
  // Reached also when a goal is registered but inactive or of an excluded type, so the level's
  // requirement list has the last word.
  return _builderDO && stoneGoalReq(_builderDO->requirements, stone);
}

bool MirrorController::stoneGoalReq(const GoalList& requirements, GameStone& stone) {
  if (!_lCController) return false;
  for (const auto& goal : requirements) {
    if (!goal) continue;
    if (!mayMirror(goal->getType())) continue;
    if (_lCController->isStoneGoal(*goal, stone)) return true;
  }
  return false;
}

void MirrorController::updateProcessor(Explosion& explosion) {
  const GameStonePtr& source = explosion.stone();
  if (!source) return;
  GameStone& stone = *source;
  // A last chance to mark a stone that no update has reached, skipped when the explosion carries a
  // cell explosion.
  if (!stone.mirrored && explosion.cellExplosion == nullptr) updateStone(stone);
  // The copy made below is flagged mirrorCopy, which stops its own explosion from producing a
  // further copy.
  if (stone.mirrorCopy || !stone.mirrored) return;
  stone.mirrored = false;
  // A stone of level 1 is finished and mirrorAvailable refuses it from now on. One of level 2
  // stays open, so a later update can mark it again for its next explosion.
  stone.mirrorComplete = stone.getLevel() < 2;

  const StoneEffect* effect = stone.effect();
  // With no effect of its own, or as a BIG_BOMB at level 2, the stone passes on its saved counter
  // effect if it has one; otherwise the effect stays as it is.
  if (effect == nullptr || effect == StoneEffect::NONE || (effect == StoneEffect::BIG_BOMB && stone.getLevel() == 2)) {
    if (stone.counterEffect && stone.counterEffect != StoneEffect::NONE) effect = stone.counterEffect;
  }
  auto copy = std::make_shared<GameStone>(stone.stoneType(), stone.posX(), stone.posY(), effect);
  copy->destructibleSwipe = true;
  copy->mark = stone.mark;
  copy->mirrorCopy = true;
  copy->setLevel(1);
  // Called while the copy still has its effect, so it must stay ahead of the reset to NONE on the
  // next line. Keys and energy skip that reset and explode with their effect in place.
  copy->saveCounterEffect();
  if (effect != StoneEffect::KEY && effect != StoneEffect::ENERGY) copy->updateStoneEffect(StoneEffect::NONE);
  // Without an exploder the mark is already used up by now, and no copy explodes.
  if (!_exploder) return;
  std::shared_ptr<Explosion> copyExplosion = _exploder->createExplosion(copy, ExplosionEffect::NONE);
  _exploder->addActionToTimeline(_exploder->createExplodeAction(copyExplosion), 0);
}

// Every injected member is declared optional, so any of these pointers may stay null; the methods
// above test each one before using it, and new code has to do the same. A member's name must agree
// between the JSON text and its field entry.
INJECT_CLASS(MirrorController, "com.tramlo.vantrel.game.controllers.MirrorController", nullptr,
             R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_bonusProcessor","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.BonusProcessor"},)"
             R"({"name":"_lCController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.LevelCompleteController"},)"
             R"({"name":"_bossFight","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossFightController"},)"
             R"({"name":"_bossAI","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController"},)"
             R"({"name":"_builderDO","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.FieldBuilderDO"},)"
             R"({"name":"_flowerController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.controllers.FlowerController"},)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"foundation.events.IEventDispatcher"},)"
             R"({"name":"_gameTimeline","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"},)"
             R"({"name":"_exploder","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.Exploder"}]})")
    .ctor<>()
    .field("_field", &MirrorController::_field)
    .field("_bonusProcessor", &MirrorController::_bonusProcessor)
    .field("_lCController", &MirrorController::_lCController)
    .field("_bossFight", &MirrorController::_bossFight)
    .field("_bossAI", &MirrorController::_bossAI)
    .field("_builderDO", &MirrorController::_builderDO)
    .field("_flowerController", &MirrorController::_flowerController)
    .field("_ed", &MirrorController::_ed)
    .field("_gameTimeline", &MirrorController::_gameTimeline)
    .field("_exploder", &MirrorController::_exploder);

}  // namespace vantrel::game::controllers
