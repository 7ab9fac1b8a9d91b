/*
 * Spreads and thickens water at the end of a move, unless an explosion in that move cleared some.
 * Explosions report through update, which sets one flag; the cycle end reads it in fillWater,
 * writes the chosen stones, recounts the water and queues the redraws, counter changes and boss
 * actions. The stone lists are scratch buffers kept between moves, so a returned list is good
 * until the next call that fills the same buffer. Random picks go through the injected generator,
 * and their order is part of the result.
 */
#include "vantrel/game/controllers/WaterController.h"

#include <string_view>

#include "foundation/memory/Recycler.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/InkController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/WATER.h"
#include "vantrel/game/selector/WATER_LVL1.h"
#include "vantrel/game/selector/WATER_LVL2.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/BlockersUpdateBossHealthAction.h"
#include "vantrel/game/timeline/actions/BossDamageAction.h"
#include "vantrel/game/timeline/actions/view/UpdateCellsAction.h"
#include "vantrel/game/timeline/actions/view/UpdateCounterAction.h"
#include "vantrel/game/timeline/actions/view/UpdateStonesAction.h"
#include "vantrel/sound/SoundManager.h"

namespace vantrel::game::controllers {

using selector::SelectType;
namespace actions = timeline::actions;

namespace {
std::string waterKey() { return std::string(StoneType::WATER->name()); }
}  // namespace

WaterController::WaterController() {
  // Room for a board's water and its neighbours now, rather than growing
  // over the first spreads of every level.
  constexpr auto board = static_cast<std::size_t>(FieldTable::DEFAULT_WIDHT) * FieldTable::DEFAULT_HEIGHT;
  for (StoneList* list : {&_fillWaterStones, &_freshStones, &_waterList, &_selectedStones}) list->reserve(board);
  _washed.reserve(board);
  _aroundCells.reserve(Direction::NORMAL.size());
}
WaterController::~WaterController() = default;

// One selector for the whole process, shared by the real board's controller and the board copy's.
selector::WATER* WaterController::_waterSelector() {
  static selector::WATER instance;
  return &instance;
}

selector::WATER_LVL1* WaterController::_water1Selector() {
  static selector::WATER_LVL1 instance;
  return &instance;
}

selector::WATER_LVL2* WaterController::_water2Selector() {
  static selector::WATER_LVL2 instance;
  return &instance;
}

// A new cycle starts with no water cleared, whatever the last one left behind.
void WaterController::executeCycleStartMechanic() {
  CycleStartEndMechanicBase::executeCycleStartMechanic();
  _waterDestroyed = false;
}

// The flag latches: after one explosion has cleared water, later ones in the same cycle are not
// examined and cannot undo it.
void WaterController::update(Explosion& explosion) {
  if (!_waterDestroyed) _waterDestroyed = isClearWater(explosion);
}

bool WaterController::isWater(const GameStone& stone) const { return updates(stone.stoneType()); }

// A hit that met amber or net does not count as clearing water. Both the stone's present state and
// the explosion's own marks are tested, because a cover broken by this very hit may already be
// gone from the stone.
bool WaterController::isClearWater(Explosion& explosion) {
  const GameStone* stone = explosion.stone().get();
  return stone && isWater(*stone) && !stone->isAmber() && !stone->isNet() && !explosion.amberExploded() &&
         !explosion.netExploded();
}

bool WaterController::waterCanFill(const GameStone& stone) const { return !stone.isAmber() && !stone.isNet(); }

// A bare mirror cell refuses water, while one with ice or a puddle goes on to the column test.
// There a cell without column data, or with a destroyed column, passes; under a standing column it
// passes only if its own health is not 0.
bool WaterController::canFilingCell(const GameCell& cell) const {
  if (cell.isMirror() && !cell.hasIce() && !cell.hasPuddle()) return false;
  const auto& column = cell.columnData;
  return !column || column->desroyed || column->cellHealth(&cell) != 0;
}

// Tells whether a stone may be turned into water. Filling overwrites the kind, effect and level,
// so a stone whose kind, key, cover or lock has to survive is refused here; nothing later checks
// again.
bool WaterController::canFiling(const GameStone& stone) const {
  const StoneType* kind = stone.stoneType();
  if (kind == StoneType::EMPTY || kind == StoneType::GLASS || kind == StoneType::MOTION) return false;
  if (stone.effect() == StoneEffect::KEY) return false;
  if (stone.lockCombination || stone.isBarrier()) return false;
  if (stone.isNet() || stone.isAmber() || stone.isSand() || stone.isInkElement()) return false;
  return !stone.lockExplode && !stone.isIndestructible() && !stone.mark;
}

// Replaces the list's content and returns the same list, so calls can be chained. Without a field
// the list comes back empty.
WaterController::StoneList& WaterController::selectStones(selector::IStoneSelector* selector, StoneList& list,
                                                          const SelectType* selectType) {
  list.clear();
  if (_field) _field->selectStones(selector, selectType, nullptr, list);
  return list;
}

// A stone next to several water stones is listed once for each of them, which weights the later
// draw. With A beside two waters and B beside one, the list is A, A, B and A is taken two times in
// three. Water under amber or net is no source.
WaterController::StoneList& WaterController::selectPotentialStonesForFill(const StoneList& sources) {
  _selectedStones.clear();
  if (!_field) return _selectedStones;
  for (const auto& source : sources) {
    if (!waterCanFill(*source)) continue;
    _aroundCells.clear();
    _field->selectCellsAround(*source, _aroundCells);
    for (const auto& cell : _aroundCells) {
      const GameStonePtr& stone = cell->getStone();
      if (stone && canFilingCell(*cell) && canFiling(*stone)) _selectedStones.push_back(stone);
    }
  }
  _aroundCells.clear();
  return _selectedStones;
}

// An empty list gives null without drawing a number. Without a generator the first stone is taken,
// which makes the choice repeatable.
std::shared_ptr<GameStone> WaterController::getFilledStone(const StoneList& list) {
  if (list.empty()) return nullptr;
  const int index = _random ? _random->nextInt(static_cast<int>(list.size())) : 0;
  return list[static_cast<std::size_t>(index)];
}

void WaterController::playSound() const {
  if (sound::SoundManager* sounds = domain::M3Repository::getInstance()->soundManager()) sounds->playSound(WATER_SOUND);
}

void WaterController::upgradeWater(StoneList& list) {
  if (list.empty()) return;
  const int index = _random ? _random->nextInt(static_cast<int>(list.size())) : 0;
  GameStonePtr stone = list[static_cast<std::size_t>(index)];
  stone->setLevel(2);
  // The level is written straight to the stone, so the compact board has to be told about the
  // cell, if the stone stands in one.
  if (const GameCell* at = stone->standingIn()) CompactBoard::valuesWritten(*at);
  playSound();
  // The stone leaves the list so that a second call in the same cycle end cannot pick it again.
  list.erase(list.begin() + index);
  _fillWaterStones.push_back(std::move(stone));
}

// The neighbour to fill is chosen first but written last. Were it made level-1 water at once, the
// selection of level-1 water below could pick it and thicken it in the same move.
void WaterController::fillWater() {
  _fillWaterStones.clear();
  if (!_waterDestroyed) {
    selectStones(_waterSelector(), _waterList, SelectType::ACTIVE_FIELD);
    GameStonePtr fresh = getFilledStone(selectPotentialStonesForFill(_waterList));
    // The chosen stone is held by its own shared pointer, so the candidate list can let go of the
    // others.
    _selectedStones.clear();
    // Level-1 water thickens only while a free level-2 water stands in view.
    if (!selectStones(_water2Selector(), _waterList, SelectType::ACTIVE_FIELD).empty()) {
      // The same buffer now holds level-1 water in place of the level-2 water that was only looked
      // for.
      selectStones(_water1Selector(), _waterList, SelectType::ACTIVE_FIELD);
      upgradeWater(_waterList);
      // When nothing could be filled, a second stone thickens instead. With a single level-1 stone
      // the first call empties the list and this one does nothing.
      if (!fresh) upgradeWater(_waterList);
    }
    _waterList.clear();
    if (fresh) {
      fresh->stoneType(StoneType::WATER);
      fresh->effect(StoneEffect::NONE);
      fresh->setLevel(1);
      playSound();
      _fillWaterStones.push_back(std::move(fresh));
    }
  }
  // The flag is spent even when it held the water back, so another end in the same cycle would
  // spread again unless more water is cleared.
  _waterDestroyed = false;
}

// Takes the stones just filled or thickened and clears the ink of the cells at their positions.
// Cells without ink are passed over, so they cause no redraw.
void WaterController::destroyInks(const StoneList& stones) {
  if (!_field) return;
  std::vector<GameCell*>& washed = _washed;
  washed.clear();
  for (const auto& stone : stones) {
    GameCell* cell = _field->getCell(stone->posX(), stone->posY());
    if (!cell || !cell->hasInk()) continue;
    cell->inkLevel = 0;
    CompactBoard::valuesWritten(*cell);
    washed.push_back(cell);
  }
  // Without a timeline the ink is still gone from the cells; only the redraw and the ink total are
  // skipped.
  if (washed.empty() || !_timeline) return;
  // The action copies the cells into a list of its own.
  _timeline->addAction(foundation::memory::makeRecycled<actions::view::UpdateCellsAction>(washed), 0);
  washed.clear();
  // The ink goal reads the total: the washed cells leave it now, not at the
  // next hit.
  if (_timeline->factory && _timeline->factory->inkController)
    _timeline->factory->inkController->updateInkElementsCount(false);
}

// The order is fixed: fillWater settles which stones changed, and the steps after it read
// _fillWaterStones. The list stays filled until the next fillWater, which is why the actions can
// be built from it one after another.
std::string WaterController::internalExecuteCycleEndMechanic() {
  fillWater();
  // The stones filled or thickened, and the ink washed under them, are the
  // end's only writes on the board.
  if (_timeline && _timeline->factory && _timeline->factory->fallController)
    for (const auto& stone : _fillWaterStones)
      _timeline->factory->fallController->placeTouched(stone->posX(), stone->posY());
  // The recount comes before the early return: water cleared in this move lowers the count even
  // though nothing was filled.
  updateWaterCount(false, false);
  if (_fillWaterStones.empty()) return NONE;
  const std::string key = waterKey();
  // The amount covers thickened stones as well as new ones: one filled and one thickened give 2.
  if (_timeline)
    _timeline->addAction(foundation::memory::makeRecycled<actions::view::UpdateCounterAction>(
                             key, static_cast<int>(_fillWaterStones.size())),
                         0);
  destroyInks(_fillWaterStones);
  if (_timeline) {
    // The action copies the new water into a list of its own.
    _freshStones.clear();
    for (const auto& stone : _fillWaterStones)
      if (stone->getLevel() == 1) _freshStones.push_back(stone);
    _timeline->addAction(foundation::memory::makeRecycled<actions::BlockersUpdateBossHealthAction>(key, _freshStones), 0);
    _freshStones.clear();
    _timeline->addAction(foundation::memory::makeRecycled<actions::view::UpdateStonesAction>(_fillWaterStones), 0);
  }
  return NONE;
}

// An unforced call does nothing while the controller is inactive, and a count of 0 makes it
// inactive. After the last water is gone, a forced call is needed to notice water again.
void WaterController::updateWaterCount(bool force, bool onInitialise) {
  if (!force && !_canExecute) return;
  const int n = static_cast<int>(selectStones(_waterSelector(), _waterList, SelectType::ALL_FIELD).size());
  _waterList.clear();
  _canExecute = n > 0;
  // Thickening leaves the number of stones alone, so it ends here. A spread from 5 to 6 goes on,
  // writes 6 to the level's counter and, on a boss level, to the boss's, and queues the damage
  // action.
  if (n == _waterCount) return;
  const std::string key = waterKey();
  if (_counter) _counter->setCounterValue(key, n);
  if (_bossFight && _bossFight->isBossLevel())
    if (auto bossCounter = _bossFight->bossCounter()) bossCounter->setCounterValue(key, n);
  if (!onInitialise && _timeline) _timeline->addAction(foundation::memory::makeRecycled<actions::BossDamageAction>(nullptr), 0);
  _waterCount = n;
}

// The stone lists are not copied, since each is emptied before it is filled again and would
// otherwise point at the real board's stones.
void WaterController::copyStateFrom(const WaterController& real) {
  _canExecute = real._canExecute;
  _waterCount = real._waterCount;
  _waterDestroyed = real._waterDestroyed;
}

// An injected member is named twice, in the description and in the field chain, and both must be
// kept in step.
INJECT_CLASS(WaterController, "com.tramlo.vantrel.game.controllers.WaterController",
    "com.tramlo.vantrel.game.controllers.CycleStartEndMechanicBase",
    R"({"vars":[{"name":"_bossFight","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossFightController"},)"
    R"({"name":"_counter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
    R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
    R"({"name":"_timeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}]})")
    .ctor<>()
    .field("_bossFight", &WaterController::_bossFight)
    .field("_counter", &WaterController::_counter)
    .field("_field", &WaterController::_field)
    .field("_random", &WaterController::_random)
    .field("_timeline", &WaterController::_timeline);

}  // namespace vantrel::game::controllers
