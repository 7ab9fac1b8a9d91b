#include "vantrel/game/controllers/ChestController.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <typeinfo>
#include <variant>

#include "foundation/Cc.h"
#include "foundation/events/EventPhase.h"
#include "foundation/events/IEventDispatcher.h"
#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "foundation/misc/ArrayUtils.h"
#include "foundation/misc/IRandomSource.h"
#include "foundation/misc/sort/SortOrder.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/KeptRoom.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/MirrorController.h"
#include "vantrel/game/data/ChestExplostionData.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#ifdef M3_CHEST_CHECK
#include "vantrel/game/generators/MathRandomStone.h"
#endif
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/CHEST_STONE.h"
#include "vantrel/game/selector/GHOST_CHEST.h"
#include "vantrel/game/selector/MOVABLE_NO_RUNES_NO_COLORS_OR_ENEMY.h"
#include "vantrel/game/selector/REGULAR_BONUS_CHEST.h"
#include "vantrel/game/selector/REGULAR_CHEST.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/runeSelector/RuneDropCell.h"
#include "vantrel/game/stones/BaseRules.h"
#include "vantrel/game/stonesComponents/ChestData.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ChestSpawnAction.h"
#include "vantrel/game/timeline/actions/ExplodeChestAction.h"
#include "vantrel/game/timeline/actions/SuccesExplodeChestAction.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace vantrel::game::controllers {

using stonesComponents::ChestData;
using stonesComponents::ChestDataItem;
using selector::SelectType;

namespace {

struct DropTargetsTag;
using DropTargets = foundation::memory::SpareVectors<GameStone*, DropTargetsTag>;

const std::string MARK_KEY = "mark";
const std::string CHEST_SPAWNING_GHOST = "chestSpawningGhost";

const StoneType* typeOf(const ChestDataItem::Data& data) {
  const auto* type = std::get_if<const StoneType*>(&data);
  return type ? *type : nullptr;
}
const StoneEffect* effectOf(const ChestDataItem::Data& data) {
  const auto* effect = std::get_if<const StoneEffect*>(&data);
  return effect ? *effect : nullptr;
}
const std::string* textOf(const ChestDataItem::Data& data) { return std::get_if<std::string>(&data); }

bool contains(const ChestController::StoneList& list, const GameStone* stone) {
  for (const auto& s : list)
    if (s.get() == stone) return true;
  return false;
}
bool eraseOne(ChestController::StoneList& list, const GameStone* stone) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == stone) {
      list.erase(it);
      return true;
    }
  }
  return false;
}
bool eraseOne(ChestController::StoneRefs& list, const GameStone* stone) {
  const auto it = std::find(list.begin(), list.end(), stone);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

// The board's owner of a stone it holds.
ChestController::StonePtr owned(GameStone* stone) {
  return std::static_pointer_cast<GameStone>(stone->shared_from_this());
}

ChestController::StoneRefs refsOf(const ChestController::StoneList& stones) {
  ChestController::StoneRefs refs;
  refs.reserve(stones.size());
  for (const auto& stone : stones) refs.push_back(stone.get());
  return refs;
}

// Files each live stone of the walk into the list of every selector that
// takes it, and keeps none itself. The regular selection takes only stones
// without an effect and the bonus one only stones with one: a stone is
// asked of the one that may take it.
struct CandidateWalk final : selector::IStoneSelector {
  bool check(GameCell* cell, GameStone* stone) override {
    if (stone->posX() != cell->posX() || stone->posY() != cell->posY()) placed = false;
    if (regular) {
      if (stone->effect() == StoneEffect::NONE) {
        if (regular->check(cell, stone)) regularList->push_back(stone);
      } else if (bonus->check(cell, stone)) {
        bonusList->push_back(stone);
      }
    }
    if (ghost && ghost->check(cell, stone)) ghostList->push_back(stone);
    return false;
  }
  int getMaximumCountToSelect() override { return 0; }
  selector::IStoneSelector* regular = nullptr;
  selector::IStoneSelector* bonus = nullptr;
  selector::IStoneSelector* ghost = nullptr;
  ChestController::StoneRefs* regularList = nullptr;
  ChestController::StoneRefs* bonusList = nullptr;
  ChestController::StoneRefs* ghostList = nullptr;
  // Whether every stone walked stands at its own cell's place.
  bool placed = true;
};

}  // namespace

namespace {
// The lists' room, handed from a board's controller to the next
// one's (each list its own spares: their lengths differ).
template <int N>
struct ChestListTag;
template <int N>
using SpareRefs = foundation::memory::SpareVectors<GameStone*, ChestListTag<N>>;

// The kept event as a new one goes out: the last dispatch's target, phase
// and stops are not the next one's.
graphics::M3GameEvent& freshEvent(graphics::M3GameEvent& event) {
  event.target(nullptr);
  event.currentTarget(nullptr);
  event.setPhase(foundation::events::EventPhase::AT_TARGET);
  event.cancelFlag = false;
  event.cancelNowFlag = false;
  if (!event.data().isNone()) event.data(foundation::Value());
#ifdef M3_CHEST_CHECK
  const graphics::M3GameEvent fresh(CHEST_SPAWNING_GHOST);
  if (event.type() != fresh.type() || event.target() != fresh.target() ||
      event.currentTarget() != fresh.currentTarget() || event.eventPhase() != fresh.eventPhase() ||
      event.bubbles() != fresh.bubbles() || event.cancelable() != fresh.cancelable() ||
      event.cancelFlag != fresh.cancelFlag || event.cancelNowFlag != fresh.cancelNowFlag ||
      !(event.data() == fresh.data())) {
    std::fprintf(stderr, "the kept ghost-spawning event differs from a new one: %s\n", event.toString().c_str());
    std::abort();
  }
#endif
  return event;
}

// A chest's contents (drop, items' counts, cycle) or a stone's locks were
// written: its cell's slot is marked, for the copy kept of the board.
void chestWritten(const GameStone& chest) {
  if (const GameCell* at = chest.standingIn()) CompactBoard::valuesWritten(*at);
}
}  // namespace

ChestController::ChestController()
    : _reqNames(foundation::memory::SpareVectors<const std::string*, ChestListTag<16>>::take()),
      _usedStones(foundation::memory::SpareVectors<const GameStone*, ChestListTag<10>>::take()),
      _waitedChests(foundation::memory::SpareVectors<StonePtr, ChestListTag<11>>::take()),
      _spawnedStones(foundation::memory::SpareVectors<std::shared_ptr<data::ChestExplostionData>, ChestListTag<12>>::take()),
      _regular(SpareRefs<0>::take()),
      _bonus(SpareRefs<1>::take()),
      _forGhost(SpareRefs<2>::take()),
      _highPriority(SpareRefs<3>::take()),
      _regularForThis(SpareRefs<4>::take()),
      _bonusForThis(SpareRefs<5>::take()),
      _stonesForDrop(SpareRefs<6>::take()),
      _takenForDrop(SpareRefs<7>::take()),
      _usedOrder(foundation::memory::SpareVectors<UsedPlace, ChestListTag<13>>::take()),
      _tiedOrder(foundation::memory::SpareVectors<std::uint32_t, ChestListTag<14>>::take()),
      _usedSorted(SpareRefs<15>::take()),
      _colorCells(foundation::memory::SpareVectors<GameCell*, ChestListTag<8>>::take()),
      _colorBase(foundation::memory::SpareVectors<GameCell*, ChestListTag<9>>::take()),
      _spawningGhost(std::make_unique<graphics::M3GameEvent>(CHEST_SPAWNING_GHOST)) {
  // A spare may be short, or none left: room for a board's targets now, not
  // in the level's first openings.
  constexpr auto board = static_cast<std::size_t>(FieldTable::DEFAULT_WIDHT) * FieldTable::DEFAULT_HEIGHT;
  for (StoneRefs* list : {&_regular, &_bonus, &_forGhost, &_highPriority, &_regularForThis, &_bonusForThis,
                          &_stonesForDrop, &_takenForDrop, &_usedSorted})
    if (list->capacity() < board) list->reserve(board);
  for (std::vector<GameCell*>* list : {&_colorCells, &_colorBase})
    if (list->capacity() < board) list->reserve(board);
  // The goals' stone kinds an opening reads.
  constexpr std::size_t GOAL_KINDS = 16;
  if (_reqNames.capacity() < GOAL_KINDS) _reqNames.reserve(GOAL_KINDS);
  // An opening may use every place and spawn on each.
  if (_usedStones.capacity() < board) _usedStones.reserve(board);
  if (_spawnedStones.capacity() < board) _spawnedStones.reserve(board);
  // The sort of a board's targets, and its chests waiting at once.
  if (_usedOrder.capacity() < board) _usedOrder.reserve(board);
#ifdef M3_CHEST_CHECK
  // Only the check build turns the whole tied list.
  if (_tiedOrder.capacity() < board) _tiedOrder.reserve(board);
#endif
  if (_waitedChests.capacity() < board) _waitedChests.reserve(board);
  // One opening's target copy at a time; a spawn's listener may open another.
  keptRoom::keepLists<DropTargets>(2, board);
  // Chests opening together may spawn on every place: their entries' blocks.
  keptRoom::keepBlocks<data::ChestExplostionData>(board, nullptr, nullptr, nullptr, 0, 0, nullptr);
}

ChestController::~ChestController() {
  foundation::memory::SpareVectors<const std::string*, ChestListTag<16>>::give(_reqNames);
  foundation::memory::SpareVectors<const GameStone*, ChestListTag<10>>::give(_usedStones);
  foundation::memory::SpareVectors<StonePtr, ChestListTag<11>>::give(_waitedChests);
  foundation::memory::SpareVectors<std::shared_ptr<data::ChestExplostionData>, ChestListTag<12>>::give(_spawnedStones);
  foundation::memory::SpareVectors<UsedPlace, ChestListTag<13>>::give(_usedOrder);
  foundation::memory::SpareVectors<std::uint32_t, ChestListTag<14>>::give(_tiedOrder);
  SpareRefs<15>::give(_usedSorted);
  SpareRefs<0>::give(_regular);
  SpareRefs<1>::give(_bonus);
  SpareRefs<2>::give(_forGhost);
  SpareRefs<3>::give(_highPriority);
  SpareRefs<4>::give(_regularForThis);
  SpareRefs<5>::give(_bonusForThis);
  SpareRefs<6>::give(_stonesForDrop);
  SpareRefs<7>::give(_takenForDrop);
  foundation::memory::SpareVectors<GameCell*, ChestListTag<8>>::give(_colorCells);
  foundation::memory::SpareVectors<GameCell*, ChestListTag<9>>::give(_colorBase);
}

bool ChestController::oldMode() const { return _builderDO != nullptr && _builderDO->oldMode; }

void ChestController::initialise() {
  _runeDropCell = std::make_shared<selector::runeSelector::RuneDropCell>(_field, _random);
}

void ChestController::setLevel() {
  if (!_field) return;
  selector::CHEST_STONE chests;
  for (const StonePtr& chest : _field->table()->selectStones(&chests, SelectType::ACTIVE_FIELD, _field->activeArea().get()))
    if (chest->chestData && chest->chestData->drop) resetChest(chest);
}

void ChestController::updateChests() {
  if (!_field) return;
  selector::CHEST_STONE chests;
  for (const StonePtr& chest : _field->table()->selectStones(&chests, SelectType::ALL_FIELD, nullptr))
    if (chest->chestData && !chest->chestData->drop) updateChestDrop(chest);
}

void ChestController::update(Explosion& explosion) {
  const StonePtr& stone = explosion.stone();
  if (!stone || !updates(stone->stoneType())) return;
  if (stone->getLevel() < 1) {
    auto action = foundation::memory::makeRecycled<timeline::actions::ExplodeChestAction>(stone);
    if (oldMode()) _waitChestActions.push_back(action);
    _timeline->addAction(action, 0);
  } else {
    stone->lockCombination = false;
    chestWritten(*stone);
  }
}

std::shared_ptr<Explosion> ChestController::tryExplodeChest(const StonePtr& chest) {
  _reqStoneTypes.clear();
  if (_LCController) {
    // The goals' kinds in the order of their names, each once, as
    // getReqStoneTypes maps them.
    _reqNames.clear();
    _LCController->reqStoneNames(_reqNames);
    const auto byText = [](const std::string* a, const std::string* b) { return *a < *b; };
    std::sort(_reqNames.begin(), _reqNames.end(), byText);
    const auto repeat = [](const std::string* a, const std::string* b) { return *a == *b; };
    _reqNames.erase(std::unique(_reqNames.begin(), _reqNames.end(), repeat), _reqNames.end());
    for (const std::string* name : _reqNames) _reqStoneTypes[StoneType::getStoneType(*name)] = true;
    _reqNames.clear();
#ifdef M3_CHEST_CHECK
    ReqStoneTypes mapped;
    const auto names = _LCController->getReqStoneTypes();
    for (const auto& [name, on] : *names) mapped[StoneType::getStoneType(name)] = on;
    if (mapped != _reqStoneTypes) {
      std::fprintf(stderr, "a chest's %zu goal kinds differ from the %zu the goals map\n", _reqStoneTypes.size(),
                   mapped.size());
      std::abort();
    }
#endif
  }
  // The selectors live for this call and read the kinds in place.
  selector::REGULAR_CHEST regularSelector(&_reqStoneTypes, false);
  selector::REGULAR_BONUS_CHEST bonusSelector(&_reqStoneTypes);
  selector::GHOST_CHEST ghostSelector;
  FieldTable* table = _field->table();
  const selector::Area* area = _field->activeArea().get();
  _regular.clear();
  _bonus.clear();
  _forGhost.clear();
  // Only the drop's items read the lists: a ghost picks from the ghost list,
  // any other item from the regular and bonus ones. A chest that cannot open
  // reads none.
  bool readsGhost = false;
  bool readsOthers = false;
  if (chest->chestData && chest->getLevel() == 0 && chest->chestData->drop) {
    for (const auto& [item, dropStone] : *chest->chestData->drop)
      if (dropStone) (typeOf(item->data) == StoneType::GHOST ? readsGhost : readsOthers) = true;
  }
  // One walk for the lists: each selection walks the same places in the
  // same order with checks that only read.
  CandidateWalk walk;
  if (readsOthers) {
    walk.regular = &regularSelector;
    walk.bonus = &bonusSelector;
    walk.regularList = &_regular;
    walk.bonusList = &_bonus;
  }
  if (readsGhost) {
    walk.ghost = &ghostSelector;
    walk.ghostList = &_forGhost;
  }
  StoneRefs none;
  // A colour drop's cells come from the same walk.
  bool readsColors = false;
  if (readsOthers) {
    for (const auto& [item, dropStone] : *chest->chestData->drop)
      if (dropStone && !typeOf(item->data) && !effectOf(item->data) && getDropColor(item->data)) readsColors = true;
  }
  _colorBaseLive = false;
  _locksOnTargets = false;
  if (readsOthers || readsGhost) {
    if (area && area == table->activeArea().get()) {
      walkCandidates(*table, *area, readsOthers, readsGhost, readsColors);
      walk.placed = _walkPlaced;
    } else {
      table->selectStones(&walk, SelectType::ACTIVE_FIELD, area, none);
    }
  }
  // Both selectors leave out chest-locked places.
  _regularLocks = _locksSet;
  _bonusLocks = _locksSet;
  _walkPlaced = walk.placed;
  _walkCellWrites = table->cellWrites();
#ifdef M3_CHEST_CHECK
  {
    StoneList regular;
    StoneList bonus;
    StoneList forGhost;
    if (readsOthers) {
      table->selectStones(&regularSelector, SelectType::ACTIVE_FIELD, area, regular);
      table->selectStones(&bonusSelector, SelectType::ACTIVE_FIELD, area, bonus);
    }
    if (readsGhost) table->selectStones(&ghostSelector, SelectType::ACTIVE_FIELD, area, forGhost);
    if (!none.empty() || refsOf(regular) != _regular || refsOf(bonus) != _bonus || refsOf(forGhost) != _forGhost) {
      std::fprintf(stderr, "the chest's one walk found %zu/%zu/%zu stones, the selections %zu/%zu/%zu\n",
                   _regular.size(), _bonus.size(), _forGhost.size(), regular.size(), bonus.size(), forGhost.size());
      std::abort();
    }
  }
#endif

  if (!chest->chestData || chest->getLevel() != 0) {
    _colorBaseLive = false;
    _locksOnTargets = false;
    return nullptr;
  }
  std::shared_ptr<Explosion> explosion = chestDropExplosion(chest);
  _colorBaseLive = false;
  _locksOnTargets = false;
  _colorBase.clear();
  // The raw lists are not kept past the opening that walked them.
  _regular.clear();
  _bonus.clear();
  _forGhost.clear();
  if (!explosion) return nullptr;

  ChestData& data = *chest->chestData;
  data.drop = nullptr;
  data.cycle += 1;
  if (!data.remove()) {
    chest->setLevel(data.levelCount);
    updateChestDrop(chest);
  }
  chestWritten(*chest);
  return explosion;
}

namespace {
// The selectors' shared refusals of a stone held by a layer.
inline bool layered(const GameStone& stone) {
  return stone.isNet() || stone.isAmber() || stone.isSand() || stone.isInkElement();
}
// MOVABLE_NO_RUNES_NO_COLORS_OR_ENEMY with a colour, but for its colour test,
// the layers and the stored kind's being regular (asked first by the caller).
inline bool colorCellBase(const GameCell& cell, const GameStone& stone) {
  const StoneType* type = stone.stoneType();
  if (type == StoneType::EMPTY_NET || type == StoneType::PLATE || type == StoneType::LOCK ||
      type == StoneType::WATER || type == StoneType::GHOST)
    return false;
  if (!stone.isMovable()) return false;
  return cell.iceLevel <= 0 && !cell.hasInk() && cell.puddleLevel <= 0 && !cell.mirror;
}
}  // namespace

void ChestController::walkCandidates(FieldTable& table, const selector::Area& area, bool others, bool ghost,
                                     bool colors) {
  // The places and order of selectStones over the active field: columns,
  // each from its first row, the area's hole left out. The checks are the
  // selections' own (REGULAR_CHEST, REGULAR_BONUS_CHEST, GHOST_CHEST); the
  // check build compares the lists with the selections'.
  const FieldTable::Cells& grid = *table.cells();
  const int x0 = std::max(area.posX(), 0);
  const int y0 = std::max(area.posY(), 0);
  const int x1 = std::min(area.boundsX(), grid.width());
  const int y1 = std::min(area.boundsY(), grid.height());
  const selector::Area* hole = area.hasHole() ? &area : nullptr;
  const bool anyExcluded = !_reqStoneTypes.empty();
  const auto excluded = [&](const StoneType* kind) {
    return anyExcluded && _reqStoneTypes.find(kind) != _reqStoneTypes.end();
  };
  bool placed = true;
  _colorBase.clear();
  // Each list asked for gets room for every place and is written in place
  // through a local end, then cut to what it took (the lists pass to the
  // next board's controller with their room).
  const std::size_t places =
      x1 > x0 && y1 > y0 ? static_cast<std::size_t>(x1 - x0) * static_cast<std::size_t>(y1 - y0) : 0;
  const std::size_t regularFrom = _regular.size();
  const std::size_t bonusFrom = _bonus.size();
  const std::size_t ghostFrom = _forGhost.size();
  const auto roomIn = [places](StoneRefs& list, std::size_t from, bool asked) {
    if (asked) list.resize(from + places);
    return list.data() + from;
  };
  GameStone** regularAt = roomIn(_regular, regularFrom, others);
  GameStone** bonusAt = roomIn(_bonus, bonusFrom, others);
  GameStone** ghostAt = roomIn(_forGhost, ghostFrom, ghost);
  if (colors) _colorBase.resize(places);
  GameCell** colorAt = _colorBase.data();
  const StoneEffect* const none = StoneEffect::NONE;
  // The grid read once, as the table's own walks read it.
  const GameCellPtr* cells = places > 0 ? &grid.getItemFast(0, 0) : nullptr;
  const std::size_t stride = static_cast<std::size_t>(grid.getIndex(0, 1));
  for (int x = x0; x < x1; ++x) {
    std::size_t at = static_cast<std::size_t>(x) + static_cast<std::size_t>(y0) * stride;
    for (int y = y0; y < y1; ++y, at += stride) {
      if (hole && hole->inHole(x, y)) continue;
      GameCell* cell = cells[at].get();
      if (!cell) continue;
      GameStone* stone = cell->getStone().get();
      if (!stone) continue;
      // A stone under a layer, or of a kind that is not regular, goes into
      // neither the colour cells nor the regular and bonus lists.
      const StoneType* own = stone->getStoneType();
      const bool free = !layered(*stone) && own->regular;
      if (colors && free && colorCellBase(*cell, *stone)) *colorAt++ = cell;
      if (cell->isNull || stones::destroyed(*stone)) continue;
      if (stone->posX() != cell->posX() || stone->posY() != cell->posY()) placed = false;
      if (others && free && !cell->chestSpawnLocked && !stone->spawn() && !stone->mark && !stone->lockCombination &&
          !excluded(own)) {
        const StoneEffect* effect = stone->effect();
        if (effect == none) {
          *regularAt++ = stone;
        } else if ((effect == StoneEffect::BOMB || effect == StoneEffect::HORIZONTAL ||
                    effect == StoneEffect::VERTICAL || effect == StoneEffect::DIAGONAL ||
                    effect == StoneEffect::SQUARE) &&
                   !stone->isDelayedExplosion()) {
          *bonusAt++ = stone;
        }
      }
      if (ghost && cell->isAvailableForGhost() && stone->stoneType() != StoneType::GHOST && !stone->spawn())
        *ghostAt++ = stone;
    }
  }
  _regular.resize(static_cast<std::size_t>(regularAt - _regular.data()));
  _bonus.resize(static_cast<std::size_t>(bonusAt - _bonus.data()));
  _forGhost.resize(static_cast<std::size_t>(ghostAt - _forGhost.data()));
  if (colors) _colorBase.resize(static_cast<std::size_t>(colorAt - _colorBase.data()));
  _walkPlaced = placed;
  _locksOnTargets = placed;
  _colorBaseLive = colors;
  _colorBaseWrites = table.cellWrites();
}

bool ChestController::haveCellColor(const CellColor* cellColor, const SelectType* selectType) const {
  if (!_field || !cellColor) return false;
  selector::CHEST_STONE chests;
  const selector::Area* area = selectType == SelectType::ACTIVE_FIELD ? _field->activeArea().get() : nullptr;
  for (const StonePtr& chest : _field->table()->selectStones(&chests, selectType, area)) {
    if (!chest->chestData || !chest->chestData->drop) continue;
    for (const auto& entry : *chest->chestData->drop)
      if (entry.first->key == cellColor->nameColor()) return true;
  }
  return false;
}

void ChestController::addWaitedChest(const StonePtr& chest) {
  if (!contains(_waitedChests, chest.get())) _waitedChests.push_back(chest);
}

void ChestController::removeWaitedChest(const StonePtr& chest) { eraseOne(_waitedChests, chest.get()); }

std::shared_ptr<Explosion> ChestController::chestDropExplosion(const StonePtr& chest) {
  ChestData* chestData = chest->chestData.get();
  if (!chestData || !chestData->drop) return nullptr;
  if (!_field->checkStoneInActiveField(chest->posX(), chest->posY(), SelectType::ACTIVE_FIELD)) return nullptr;

  auto explosion = foundation::memory::makeRecycled<Explosion>(chest, ExplosionEffect::CHEST);
  const int total = static_cast<int>(chestData->drop->size());
  _usedStones.clear();
  _spawnedStones.clear();
  int sum = 0;
  int k = 0;
  // A copy: choosing targets may not change the drop, but the entries must
  // stay alive while their stones are placed.
  const ChestData::DropMap drop(chestData->drop->begin(), chestData->drop->end());
  StoneRefs targets = DropTargets::take();
  for (const auto& [item, dropStone] : drop) {
    if (!dropStone) continue;
    const int n = item->getCount();
    updateStonesForDrop(*item, dropStone);
    // A copy, from a spare list: placing a stone may choose targets again.
    targets.assign(_stonesForDrop.begin(), _stonesForDrop.end());
    const CellColor* itemColor = getDropColor(item->data);
    for (std::size_t j = 0; j < targets.size(); ++j) {
      GameStone* target = targets[j];
      if (!used(target)) _usedStones.push_back(target);
      StonePtr spawn;
      if (itemColor) {
        spawn = foundation::memory::makeRecycled<GameStone>(StoneType::EMPTY, target->posX(), target->posY());
        spawn->spawnCellColor = itemColor;
      } else {
        spawn = getSpawnStone(j == 0, dropStone, *target, item->data, *item);
      }
      if (!spawn) break;
      GameCell* cell = _field->table()->getCell(target->posX(), target->posY());
      if (!cell) continue;
      // A lock on another stone's cell could be one a list still holds.
      if (cell->getStone().get() != target) _locksOnTargets = false;
      cell->chestSpawnLocked = true;
      CompactBoard::valuesWritten(*cell);
      ++_locksSet;
      if (spawn->stoneType() == StoneType::GHOST && _ed) {
        // A listener may change the board: the walk's colour cells and
        // the lists' freedom from locks are not trusted past it.
        _colorBaseLive = false;
        _locksOnTargets = false;
        _ed->dispatchEvent(freshEvent(*_spawningGhost));
      }
      auto entry = foundation::memory::makeRecycled<data::ChestExplostionData>(
          chest, spawn, std::static_pointer_cast<GameCell>(cell->shared_from_this()), k, total, item);
      entry->targetStone = owned(target);
      _spawnedStones.push_back(std::move(entry));
    }
    targets.clear();
    sum += n;
    k += 1;
  }
  DropTargets::give(targets);

  const int m = std::min(chestData->minSpawn, sum);
  const int c = static_cast<int>(_spawnedStones.size());
  if (sum > 0 && (c < 1 || c < m) && !chest->isClone) {
    for (const auto& entry : _spawnedStones) {
      entry->targetCell->chestSpawnLocked = false;
      CompactBoard::valuesWritten(*entry->targetCell);
    }
    return nullptr;
  }
  for (const auto& entry : _spawnedStones) {
    entry->item->spawnedCount += 1;
    if (!CellColor::isColor(entry->item->key)) {
      if (const StonePtr& onCell = entry->targetCell->getStone()) {
        onCell->lockCombination = m > 0;
        onCell->lockFall = m > 0;
        CompactBoard::valuesWritten(*entry->targetCell);
      }
    }
    _timeline->addAction(foundation::memory::makeRecycled<timeline::actions::ChestSpawnAction>(entry), PAUSE_SPAWN);
  }
  // The items' spawned counts.
  if (!_spawnedStones.empty()) chestWritten(*chest);
  return explosion;
}

ChestController::StonePtr ChestController::getSpawnStone(bool first, const StonePtr& dropStone,
                                                         const GameStone& target, const ChestDataItem::Data& data,
                                                         const ChestDataItem& item) {
  const StoneType* dropType = dropStone->stoneType();
  if (StoneType::isRune(dropType)) {
    if (first) return dropStone;
    if (StonePtr rune = _generator->getRune(false, true)) return rune;
    return getDropStone(item, target.posX(), target.posY());
  }
  const StoneType* type = nullptr;
  const StoneEffect* effect = effectOf(data);
  const std::string* text = textOf(data);
  if (typeOf(data)) {
    type = dropType;
  } else if (text && *text == MARK_KEY) {
    type = target.stoneType() == StoneType::EMPTY
               ? _field->generateShuffleStone(target.posX(), target.posY())->stoneType()
               : target.stoneType();
  } else if (effect && StoneEffect::isFlowers(effect)) {
    type = StoneType::FLOWER;
  } else if (effect) {
    type = first ? dropType : target.stoneType();
  } else if (first && dropType != StoneType::EMPTY) {
    type = dropType;
  } else {
    type = _field->generateShuffleStone(target.posX(), target.posY())->stoneType();
  }
  if (type == StoneType::SWIRL && dropStone->effect() != StoneEffect::NONE)
    Cc::logch("SwirlError", std::string(dropStone->effect()->name()));
  auto stone = foundation::memory::makeRecycled<GameStone>(type, target.posX(), target.posY(), dropStone->effect());
  stone->mark = dropStone->mark;
  stone->setLevel(std::max(dropStone->getLevel(), 1));
  return stone;
}

void ChestController::updateStonesForDrop(const ChestDataItem& item, const StonePtr& dropStone) {
  int n = item.getCount();
  _stonesForDrop.clear();
  // A list drops its chest-locked places only when it is read: locks are
  // only added while a chest opens, so a stale entry stays locked and the
  // next read drops it, whatever the erases below did. Those erases find an
  // unlocked target in a stale list where they would in a cleared one.
  if (typeOf(item.data) == StoneType::GHOST) {
    removeChestSpawnLocked(_forGhost);
    vantrel::misc::ArrayUtils::shuffleArray(_forGhost, _random);
    for (int i = 0; i < n && i < static_cast<int>(_forGhost.size()); ++i)
      _stonesForDrop.push_back(_forGhost[static_cast<std::size_t>(i)]);
  } else {
    dropLockedSince(_regular, _regularLocks);
    dropLockedSince(_bonus, _bonusLocks);
    _highPriority.clear();
    const StoneType* type = typeOf(item.data);
    const StoneEffect* effect = effectOf(item.data);
    const bool rune = type == StoneType::RUNE_ANY || (type && StoneType::isRune(type));
    const CellColor* color = rune || effect || type ? nullptr : getDropColor(item.data);
    // Each list is shuffled, but its order is read only where the item
    // reads it: a colour drop takes from the colour cells (or _regular) and
    // never fills from either list; an effect drop fills from the bonus list
    // only when the regular one is shorter than its count. A list whose
    // order goes unread keeps its places and only draws its shuffle's
    // numbers.
    const bool ownRules = typeid(*this) == typeid(ChestController);
    const auto select = [&](const StoneRefs& from, StoneRefs& to, bool orderRead) {
      if (orderRead || !ownRules) {
        selectAvailableStones(from, to, dropStone);
        return true;
      }
      keepAvailableStones(from, to, dropStone);
      drawShuffleOf(to);
      return false;
    };
    const bool regularOrdered = select(_regular, _regularForThis, !color);
    const bool regularFills = _regularForThis.size() >= static_cast<std::size_t>(std::max(n, 0));
    const bool bonusOrdered = select(_bonus, _bonusForThis, !color && !(effect && regularFills));
#ifdef M3_CHEST_CHECK
    const auto orderRead = [](bool ordered, const char* list, const char* by) {
      if (ordered) return;
      std::fprintf(stderr, "a chest item read the unshuffled order of its %s list %s\n", list, by);
      std::abort();
    };
    if (rune || effect || type) orderRead(regularOrdered, "regular", "to choose its targets");
    if (rune || (type && !effect)) orderRead(bonusOrdered, "bonus", "to choose its targets");
#else
    (void)regularOrdered;
    (void)bonusOrdered;
#endif
    if (rune) {
      // The rune picker works on owned lists.
      StoneList high, regular, bonus;
      for (GameStone* stone : _highPriority) high.push_back(owned(stone));
      for (GameStone* stone : _regularForThis) regular.push_back(owned(stone));
      for (GameStone* stone : _bonusForThis) bonus.push_back(owned(stone));
      _runeDropCell->selectHightPriority(high, regular, bonus, n);
      _highPriority = refsOf(high);
      _regularForThis = refsOf(regular);
      _bonusForThis = refsOf(bonus);
    } else if (effect == StoneEffect::CLIMB) {
      sortByGravity(_regularForThis);
      for (int i = 0; i < n && i < static_cast<int>(_regularForThis.size()); ++i)
        _highPriority.push_back(_regularForThis[static_cast<std::size_t>(i)]);
    } else if (effect) {
      effectStonesSelector(dropStone);
    } else if (type) {
      typeStonesSelector(dropStone);
    } else if (color) {
      cellColorSelector(color, n);
    }

    if (!_highPriority.empty()) {
      // Only the first n are taken: the rest of the order is not needed.
      const int keep = std::min(n, static_cast<int>(_highPriority.size()));
      sortHighPriorityByUsed(keep);
      // Into a kept list, swapped in: both lists keep their room.
      StoneRefs& taken = _takenForDrop;
      taken.clear();
      for (int i = 0; i < keep; ++i) taken.push_back(_highPriority[static_cast<std::size_t>(i)]);
      removeStonesFromLists(taken, _regularForThis, _bonusForThis, _forGhost);
      _stonesForDrop.swap(taken);
      taken.clear();
    }
    for (std::size_t i = 0; static_cast<int>(_stonesForDrop.size()) < n && i < _regularForThis.size(); ++i) {
#ifdef M3_CHEST_CHECK
      orderRead(regularOrdered, "regular", "to fill its targets");
#endif
      _stonesForDrop.push_back(_regularForThis[i]);
    }
    for (std::size_t i = 0; static_cast<int>(_stonesForDrop.size()) < n && i < _bonusForThis.size(); ++i) {
#ifdef M3_CHEST_CHECK
      orderRead(bonusOrdered, "bonus", "to fill its targets");
#endif
      _stonesForDrop.push_back(_bonusForThis[i]);
    }
  }
  removeStonesFromLists(_stonesForDrop, _regular, _bonus, _forGhost);
}

void ChestController::selectAvailableStones(const StoneRefs& from, StoneRefs& to, const StonePtr& dropStone) {
  keepAvailableStones(from, to, dropStone);
  vantrel::misc::ArrayUtils::shuffleArray(to, _random);
}

void ChestController::drawShuffleOf(const StoneRefs& list) {
  if (list.size() < 2) return;
#ifdef M3_CHEST_CHECK
  // The check build shuffles a copy on a copy of the game stream, which
  // must end where the draws alone leave the stream.
  generators::MathRandomStone* stream = _random && typeid(*_random) == typeid(generators::RandomGenerator)
                                            ? _random->seedRandom.get()
                                            : nullptr;
  generators::MathRandomStone copy(1);
  if (stream) copy.applyFrom(*stream);
#endif
  vantrel::misc::ArrayUtils::drawShuffle(list.size(), _random);
#ifdef M3_CHEST_CHECK
  if (stream) {
    struct CopySource final : vantrel::misc::IRandomSource {
      explicit CopySource(generators::MathRandomStone& s) : s(s) {}
      double nextDouble() override { return s.drawDouble(); }
      int nextInt(int max) override { return s.drawInt(max); }
      generators::MathRandomStone& s;
    } copySource(copy);
    StoneRefs shuffled = list;
    vantrel::misc::ArrayUtils::shuffleArray(shuffled, &copySource);
    if (copy.getMti() != stream->getMti() || copy.getMt() != stream->getMt()) {
      std::fprintf(stderr, "the draws of a chest list's shuffle (%zu places) differ from the shuffle's\n", list.size());
      std::abort();
    }
  }
#endif
}

void ChestController::keepAvailableStones(const StoneRefs& from, StoneRefs& to, const StonePtr& dropStone) {
  to.clear();
  // Mostly the drop may land on any cell: then the walk's candidates all
  // pass while they stand where it found them on cells the table still
  // holds (an opening moves no stone).
  const bool anyCell = typeid(*this) == typeid(ChestController) && dropStone->stoneType() != StoneType::GLASS &&
                       !(_mirrorController && _mirrorController->notAvailadleStayOnMirror(*dropStone));
  if (anyCell && _walkPlaced && _field->table()->cellWrites() == _walkCellWrites) {
    to.assign(from.begin(), from.end());
#ifdef M3_CHEST_CHECK
    StoneRefs plain;
    for (GameStone* stone : from)
      if (availableCell(*stone, dropStone)) plain.push_back(stone);
    if (plain != to) {
      std::fprintf(stderr, "%zu of a chest's %zu candidates have no cell to land on\n", to.size() - plain.size(),
                   to.size());
      std::abort();
    }
#endif
  } else {
    for (GameStone* stone : from)
      if (availableCell(*stone, dropStone)) to.push_back(stone);
  }
}

void ChestController::cellColorSelector(const CellColor* color, int& count) {
  selector::MOVABLE_NO_RUNES_NO_COLORS_OR_ENEMY cells(color == CellColor::LIGHT, color);
  _colorCells.clear();
  FieldTable* table = _field->table();
  if (color && _colorBaseLive && table->cellWrites() == _colorBaseWrites) {
    // The opening's walk kept the cells that pass all but the colour test;
    // an opening writes no cell, colour or stone they read.
    const CellColor* enemy = color == CellColor::LIGHT ? CellColor::DARKNESS : CellColor::LIGHT;
    for (GameCell* cell : _colorBase)
      if (!cell->cellColor || cell->cellColor == enemy) _colorCells.push_back(cell);
#ifdef M3_CHEST_CHECK
    std::vector<GameCell*> plain;
    table->selectCells(&cells, SelectType::ACTIVE_FIELD, _field->activeArea().get(), plain);
    if (plain != _colorCells) {
      std::fprintf(stderr, "the chest walk's colour cells (%zu) differ from the cell selection (%zu)\n",
                   _colorCells.size(), plain.size());
      std::abort();
    }
#endif
  } else {
    table->selectCells(&cells, SelectType::ACTIVE_FIELD, _field->activeArea().get(), _colorCells);
  }
  for (const GameCell* cell : _colorCells)
    if (cell && cell->getStone()) _highPriority.push_back(cell->getStone().get());
  if (_highPriority.empty()) _highPriority = _regular;
  vantrel::misc::ArrayUtils::shuffleArray(_highPriority, _random);
  count = std::min(count, static_cast<int>(_highPriority.size()));
}

void ChestController::typeStonesSelector(const StonePtr& dropStone) {
  for (GameStone* stone : _regularForThis)
    if (stone->stoneType() != dropStone->stoneType()) _highPriority.push_back(stone);
  for (GameStone* stone : _bonusForThis)
    if (stone->stoneType() != dropStone->stoneType()) _highPriority.push_back(stone);
}

void ChestController::effectStonesSelector(const StonePtr& dropStone) {
  for (auto it = _regularForThis.begin(); it != _regularForThis.end(); ++it) {
    if ((*it)->stoneType() == dropStone->stoneType()) {
      _highPriority.push_back(*it);
      _regularForThis.erase(it);
      break;
    }
  }
  _highPriority.insert(_highPriority.end(), _regularForThis.begin(), _regularForThis.end());
}

bool ChestController::availableCell(const GameStone& candidate, const StonePtr& dropStone) {
  GameCell* cell = _field->table()->getCell(candidate.posX(), candidate.posY());
  if (!cell) return false;
  if (cell->isMirror() && _mirrorController && _mirrorController->notAvailadleStayOnMirror(*dropStone)) return false;
  if (dropStone->stoneType() == StoneType::GLASS && cell->hasPuddle()) return false;
  return true;
}

void ChestController::removeStonesFromLists(const StoneRefs& stones, StoneRefs& first, StoneRefs& second,
                                            StoneRefs& third) {
  for (GameStone* stone : stones) {
    if (eraseOne(first, stone)) continue;
    eraseOne(second, stone);
    eraseOne(third, stone);
  }
}

void ChestController::removeChestSpawnLocked(StoneRefs& stones) {
  std::erase_if(stones, [this](const GameStone* stone) {
    GameCell* cell = _field->table()->getCell(stone->posX(), stone->posY());
    return cell && cell->chestSpawnLocked;
  });
}

#ifdef M3_CHEST_CHECK
void ChestController::checkNoneLocked(const StoneRefs& stones, const char* since) {
  StoneRefs plain = stones;
  removeChestSpawnLocked(plain);
  if (plain != stones) {
    std::fprintf(stderr, "a chest's list kept %zu places locked %s\n", stones.size() - plain.size(), since);
    std::abort();
  }
}
#endif

void ChestController::dropLockedSince(StoneRefs& stones, std::uint32_t& seen) {
  if (seen != _locksSet && _locksOnTargets) {
    // Every lock since the walk went on a target's own cell, and each
    // target left the regular and bonus lists before its lock; the walk saw
    // every stone at its cell's place, so no other stone in them stands on
    // a locked cell.
#ifdef M3_CHEST_CHECK
    checkNoneLocked(stones, "on its targets since the walk");
#endif
    seen = _locksSet;
    return;
  }
  if (seen != _locksSet) {
    removeChestSpawnLocked(stones);
    seen = _locksSet;
    return;
  }
#ifdef M3_CHEST_CHECK
  checkNoneLocked(stones, "with no lock set since it was cleared");
#endif
}

void ChestController::updateChestDrop(const StonePtr& chest) {
  ChestData* data = chest->chestData.get();
  if (!data) return;
  resetChest(chest);
  data->drop = foundation::memory::makeRecycled<ChestData::DropMap>();
  // Room for every item at once, not grown by doubling.
  data->drop->reserve(data->items.size());
  const int roll = _random->nextInt(MAX_PERCENT);
  int sum = 0;
  for (const auto& item : data->items) {
    if (!availableDrop(*item)) continue;
    if (item->chance <= MAX_PERCENT - 1) sum += item->chance;
    // A roll on a boundary takes both neighbouring items.
    const bool taken = item->chance == MAX_PERCENT || (sum - item->chance <= roll && roll <= sum);
    if (!taken) continue;
    StonePtr stone = getDropStone(*item, chest->posX(), chest->posY());
    if (!stone) continue;
    data->drop->emplace_back(item, stone);
    _generator->decreaseAvailableCounters(stone.get());
  }
  chestWritten(*chest);
}

void ChestController::resetChest(const StonePtr& chest) {
  ChestData* data = chest->chestData.get();
  if (!data || !data->drop) return;
  StoneList stones;
  for (const auto& entry : *data->drop)
    if (entry.second) stones.push_back(entry.second);
  vantrel::misc::ArrayUtils::sortArray(stones, _stoneZSorter);
  for (const StonePtr& stone : stones) _generator->increaseAvailableCounters(stone.get());
  data->drop = nullptr;
  chestWritten(*chest);
}

const CellColor* ChestController::getDropColor(const ChestDataItem::Data& data) const {
  const std::string* text = textOf(data);
  return text ? CellColor::getColor(*text) : nullptr;
}

ChestController::StonePtr ChestController::getDropStone(const ChestDataItem& item, int x, int y) {
  StonePtr stone;
  if (const StoneType* type = typeOf(item.data)) {
    if (type == StoneType::RUNE_ANY) {
      stone = _generator->getRune(false, true);
    } else {
      // Made as new from a kept stone, as spawns are.
      stone = GameStone::madeAgain(type, 0, 0, StoneEffect::NONE);
      if (type == StoneType::SWIPE) stone->updateStoneEffect(StoneEffect::SWIPE);
    }
    if (stone && item.level > 0) stone->setLevel(item.level);
  } else if (const StoneEffect* effect = effectOf(item.data)) {
    const StoneType* kind =
        StoneEffect::isFlowers(effect) ? StoneType::FLOWER : _field->generateShuffleStone(x, y)->stoneType();
    stone = GameStone::madeAgain(kind, 0, 0, effect);
    if (StoneEffect::isDelayed(effect)) stone->setLevel(2);
  } else if (const std::string* text = textOf(item.data)) {
    // Empty places made as new from kept ones.
    if (*text == MARK_KEY) {
      stone = GameStone::emptyPlace(0, 0);
      stone->mark = true;
    } else if (const CellColor* color = CellColor::getColor(*text)) {
      stone = GameStone::emptyPlace(0, 0);
      stone->spawnCellColor = color;
    }
  }
  return stone;
}

bool ChestController::availableDrop(const ChestDataItem& item) {
  if (item.key == StoneType::RUNE_ANY->name()) return _generator->availableDropRune(true);
  return item.getCount() > 0;
}

void ChestController::sortByGravity(StoneRefs& stones) {
  _priorityStones.clear();
  for (GameStone* stone : stones) _priorityStones[stone] = selectByGravity(*stone);
  // GameStoneGravitySorter's order over the raw list, with the same draws.
  const auto valueOf = [this](const GameStone* stone) {
    const auto it = _priorityStones.find(stone);
    return it == _priorityStones.end() ? 0 : it->second;
  };
  vantrel::misc::ArrayUtils::sortFunc(stones, [&](const GameStone* a, const GameStone* b) {
    if (a == b) return 0;
    if (int byValue = vantrel::misc::sort::SortOrder::ascending(valueOf(a), valueOf(b))) return byValue;
    return vantrel::misc::sort::SortOrder::randomTieBreak(_random);
  });
}

int ChestController::selectByGravity(const GameStone& stone) {
  int count = 0;
  GameCell* cell = _field->table()->getCell(stone.posX(), stone.posY());
  while (cell && count < ITERATION_MAX) {
    const Direction* direction = cell->getDirection();
    if (!direction) break;
    GameCell* next = _field->getCellNear(cell->posX(), cell->posY(), direction, SelectType::ACTIVE_FIELD);
    if (!next) break;
    ++count;
    cell = next;
  }
  return count;
}

namespace {
// Where the place that ArrayUtils::tiedQuicksortFront(lo, hi, keep) leaves
// at `p` (p < keep) stood before: each part it looks at is turned around,
// then its halves are looked at, the second one only while it starts
// before `keep`, which holds for any half holding p.
int tiedSource(int lo, int hi, int p) {
  const int length = hi - lo + 1;
  const int i = lo + (length + 1) / 2;
  const int j = lo + length / 2 - 1;
  int turned = p;
  if (p <= j) {
    if (lo < j) turned = tiedSource(lo, j, p);
  } else if (p >= i && i < hi) {
    turned = tiedSource(i, hi, p);
  }
  return lo + hi - turned;
}
}  // namespace

void ChestController::sortHighPriorityByUsed(int keep) {
  if (keep <= 0) {
    _highPriority.clear();
    return;
  }
#ifdef M3_CHEST_CHECK
  StoneRefs plain = _highPriority;
  vantrel::misc::ArrayUtils::sortFunc(plain,
                                      [this](const GameStone* a, const GameStone* b) { return sortByUsed(a, b); });
  plain.resize(std::min(plain.size(), static_cast<std::size_t>(keep)));
#endif
  // The order depends on the used marks alone: the same sort over each
  // stone's mark, looked up once, moves the stones as sortByUsed would.
  const std::size_t count = _highPriority.size();
  const std::size_t kept = std::min(count, static_cast<std::size_t>(keep));
  bool anyUsed = false;
  if (!_usedStones.empty())
    anyUsed = std::any_of(_highPriority.begin(), _highPriority.end(), [this](const GameStone* s) { return used(s); });
  _usedSorted.clear();
  if (!anyUsed) {
    // Every comparison ties: only the kept front's places are traced back,
    // not the whole list turned around part by part.
    const int last = static_cast<int>(count) - 1;
#ifdef M3_CHEST_CHECK
    _tiedOrder.resize(count);
    std::iota(_tiedOrder.begin(), _tiedOrder.end(), std::uint32_t{0});
    if (count > 0) vantrel::misc::ArrayUtils::tiedQuicksortFront(_tiedOrder, 0, last, keep);
    sortUsedOrder(count, keep, nullptr);
    for (std::size_t i = 0; i < kept; ++i) {
      const int traced = tiedSource(0, last, static_cast<int>(i));
      if (_usedOrder[i].index != _tiedOrder[i] || static_cast<std::uint32_t>(traced) != _tiedOrder[i]) {
        std::fprintf(stderr, "the turned order of %zu tied targets differs from their sort at %zu\n", count, i);
        std::abort();
      }
    }
#endif
    for (std::size_t i = 0; i < kept; ++i)
      _usedSorted.push_back(_highPriority[static_cast<std::size_t>(tiedSource(0, last, static_cast<int>(i)))]);
  } else {
    sortUsedOrder(count, keep, &_highPriority);
    for (std::size_t i = 0; i < kept; ++i) _usedSorted.push_back(_highPriority[_usedOrder[i].index]);
  }
  _highPriority.swap(_usedSorted);
  _usedSorted.clear();
#ifdef M3_CHEST_CHECK
  if (plain != _highPriority) {
    std::fprintf(stderr, "the chest's targets sorted by their marks differ from the plain sort\n");
    std::abort();
  }
#endif
}

void ChestController::sortUsedOrder(std::size_t count, int keep, const StoneRefs* marks) {
  _usedOrder.clear();
  for (std::size_t i = 0; i < count; ++i)
    _usedOrder.push_back(UsedPlace{marks && used((*marks)[i]), static_cast<std::uint32_t>(i)});
  if (count == 0) return;
  vantrel::misc::ArrayUtils::quicksortFront(_usedOrder, 0, static_cast<int>(count) - 1, keep,
                                            [](const UsedPlace& a, const UsedPlace& b) {
                                              if (a.used) return 1;
                                              if (b.used) return -1;
                                              return 0;
                                            });
}

int ChestController::sortByUsed(const GameStone* a, const GameStone* b) const {
  if (used(a)) return 1;
  if (used(b)) return -1;
  return 0;
}

bool ChestController::used(const GameStone* stone) const {
  return std::find(_usedStones.begin(), _usedStones.end(), stone) != _usedStones.end();
}

std::string ChestController::internalExecuteCycleEndMechanic() {
  bool opened = false;
  for (auto it = _waitChestActions.begin(); it != _waitChestActions.end();) {
    const StonePtr chest = (*it)->chest();
    if (tryExplodeChest(chest)) {
      _timeline->addAction(std::make_shared<timeline::actions::SuccesExplodeChestAction>(chest), PAUSE_EXPLODE);
      it = _waitChestActions.erase(it);
      opened = true;
    } else {
      Cc::error("Error TryExplodeChestOldModeAction chest x:" + std::to_string(chest->posX()) +
                ",y:" + std::to_string(chest->posY()));
      ++it;
    }
  }
  return opened ? "BREAK" : "NONE";
}

INJECT_CLASS(ChestController, "com.tramlo.vantrel.game.controllers.ChestController", nullptr,
             R"({"vars":[{"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"},)"
             R"({"name":"_LCController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCompleteController"},)"
             R"({"name":"_mirrorController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.MirrorController"},)"
             R"({"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
             R"({"name":"_timeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"},)"
             R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_generator","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.GeneratorContainer"},)"
             R"({"name":"_builderDO","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.FieldBuilderDO"}],)"
             R"("methods":[{"name":"initialise","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_ed", &ChestController::_ed)
    .field("_LCController", &ChestController::_LCController)
    .field("_mirrorController", &ChestController::_mirrorController)
    .field("_random", &ChestController::_random)
    .field("_timeline", &ChestController::_timeline)
    .field("_field", &ChestController::_field)
    .field("_generator", &ChestController::_generator)
    .field("_builderDO", &ChestController::_builderDO)
    .method("initialise", &ChestController::initialise);

}  // namespace vantrel::game::controllers
