/*
 * Turns the level's balance entries into groups of weighted items and draws from them the stones
 * that fall, start, replace or climb onto the board. Injection fills the pointers first, then
 * initialize builds one common group, special groups tied to cells and groups tied to camera
 * positions. A request finds its group, asks it for the available items, narrows them by
 * neighbours, minimums and periods, and then draws one. Shortcuts make the same random draws in
 * the same order as the full route, so a seed keeps giving the same stones. Scratch lists are
 * members reused between calls.
 */
#include "vantrel/game/stoneGenerators/StoneGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <typeinfo>

#include "foundation/Cc.h"
#include "foundation/misc/ArrayUtils.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/dataSourcesObjs/BalanceDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceRunesDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesOnCameraDataSource.h"
#include "vantrel/dataSourcesObjs/ParsedStoneDataSource.h"
#include "vantrel/domain/EaseData.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StepStonePathFinder.h"
#include "vantrel/game/StoneCounter.h"
#include "vantrel/game/controllers/FlowerController.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/generators/MathRandomStone.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/BLOCKERS.h"
#include "vantrel/game/selector/EMPTY_ALLOW_MOVE.h"
#include "vantrel/game/stoneGenerators/GeneratorFilterRegulars.h"
#include "vantrel/game/stoneGenerators/GeneratorFilterRunes.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorAreaFilter.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorGroup.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorGroupsForCameras.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorItem.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorItemConfig.h"
#include "vantrel/game/stonesComponents/DropData.h"
#include "vantrel/misc/sort/EaseDataRSorter.h"

namespace vantrel::game::stoneGenerators {

using vantrel::misc::ArrayUtils;
using Group = StoneGeneratorGroup;

namespace {

// The leading decimal integer of the text, 0 when there is none.
int leadingInt(std::string_view text) {
  // Reading stops at the first character that is not a digit, so "12_4" gives 12, "-3" gives -3
  // and "x7" gives 0.
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Tested after each digit, so the running value never grows far past the int range before the
    // text is given up as 0. The sign is applied later, which means "-2147483648" gives 0 too.
    if (value > 2147483647L) return 0;
  }
  return static_cast<int>(negative ? -value : value);
}

// Either list may be null and then adds nothing. The result is a copy with the first list's
// entries ahead of the second's, and that order carries over into the group's items.
StoneGenerator::EntryList joined(const StoneGenerator::EntryList* a, const StoneGenerator::EntryList* b) {
  StoneGenerator::EntryList list;
  if (a) list.insert(list.end(), a->begin(), a->end());
  if (b) list.insert(list.end(), b->begin(), b->end());
  return list;
}

// The pointer leads into the balance object itself, so it is valid only while that object lives;
// joined copies the entries at once.
const StoneGenerator::EntryList* stonesOf(const dataSourcesObjs::BalanceDataSource* balance) {
  return balance && balance->stones ? &balance->stones->children : nullptr;
}

const StoneGenerator::EntryList* runesOf(const dataSourcesObjs::BalanceDataSource* balance) {
  return balance && balance->runes ? &balance->runes->children : nullptr;
}

// Null and StoneEffect::NONE count as the same effect, so a config without an effect matches a
// plain stone.
bool sameEffect(const StoneEffect* a, const StoneEffect* b) {
  return (a ? a : StoneEffect::NONE) == (b ? b : StoneEffect::NONE);
}

// Whether the stones of a config would be gone the moment they are made.
bool bornDestroyed(const StoneGeneratorItemConfig& config) {
  // Levels from 1 up are answered without building anything. Only for 0 or less is a throwaway
  // stone made and given the level, so that the stone's own info decides what counts as destroyed.
  if (config.level >= 1) return false;
  auto probe = std::make_shared<GameStone>(config.stoneType, 0, 0, config.effect);
  probe->setLevel(config.level);
  return probe->getInfo()->isDestroyed();
}

}  // namespace

StoneGenerator::StoneGenerator()
    : _checkEmpty(std::make_unique<selector::EMPTY_ALLOW_MOVE>()), _blockers(std::make_unique<selector::BLOCKERS>()) {}

StoneGenerator::~StoneGenerator() = default;

void StoneGenerator::dispose() {}

// Only the per-session availability of the items is restored. Groups, ease, pattern assignments
// and the bonus state stay as they are; initialize is what rebuilds the groups.
void StoneGenerator::reset() { setBalance(); }

// Expects the injected fields to be in place. The rune limit is read before the groups are built
// because each item config is given it, and the stones seed is set before any config receives
// _random. Until the area filter is made near the end, nextStoneStart, nextUniqueStone and
// getStoneTypeForCombination return null.
void StoneGenerator::initialize(std::int32_t seed) {
  dataSourcesObjs::BalanceDataSource* balance = _builderDo ? _builderDo->balanceData.get() : nullptr;
  _runeOnField = balance && balance->runes ? balance->runes->runeOnField : 0;
  _weighted = balance && balance->stones && balance->stones->weighted;
  _patterns.clear();

  std::int32_t stonesSeed = seed;
  // A non-zero random value in the balance wins over the caller's seed: with seed 7 and a balance
  // value of 42 the level runs on 42, with a balance value of 0 it runs on 7.
  if (balance && balance->stones && balance->stones->random != 0) stonesSeed = balance->stones->random;
  if (_random) _random->initStonesSeed(stonesSeed);

  if (balance && _builderDo)
    _ease = getEase(balance->eases, _builderDo->loseStreak, _builderDo->allowSimplification,
                    _builderDo->indexByBoosters);
  commonDropInit();
  specialDropInit();
  cameraDropInit();
  _areaFilter = std::make_unique<StoneGeneratorAreaFilter>(*this);
  _uniqueStonePercent = _builderDo ? _builderDo->uniqueStonePercent : 0;
}

void StoneGenerator::commonDropInit() {
  dataSourcesObjs::BalanceDataSource* balance = _builderDo ? _builderDo->balanceData.get() : nullptr;
  // The group is made even when there is no balance, and is then empty. Much of the code below
  // dereferences _stoneItemsCommon without a test and relies on this.
  _stoneItemsCommon = std::make_shared<Group>(Group::GROUP_COMMON, _counter, _stonesCounter);
  initializeStoneItemsGroupWithRawBalanceData(*_stoneItemsCommon, joined(stonesOf(balance), runesOf(balance)));
}

void StoneGenerator::specialDropInit() {
  // The map and the array hold the same groups, one for lookup by cell and one for walking in
  // order of creation, so they are cleared together.
  _stoneItemsSpecial.clear();
  _stoneItemsSpecialArr.clear();
  dataSourcesObjs::BalanceDataSource* balance = _builderDo ? _builderDo->balanceData.get() : nullptr;
  if (!balance) return;
  // The map is ordered by key, as the keys are meant to be walked.
  for (const auto& [key, arrow] : balance->specialArrows) {
    // The text up to the first underscore is ignored. A key such as "any_3_5" leaves "3_5", which
    // splits into x = 3 and y = 5; whatever follows the digits of the row is ignored by
    // leadingInt.
    std::string_view rest = key;
    std::size_t first = rest.find('_');
    if (first == std::string_view::npos) continue;
    rest = rest.substr(first + 1);
    std::size_t second = rest.find('_');
    // A key without its row names no cell.
    if (second == std::string_view::npos) {
      Cc::warnch("StoneGenerator", "special drop key without a cell:", key);
      continue;
    }
    const int x = leadingInt(rest.substr(0, second));
    const int y = leadingInt(rest.substr(second + 1));
    // Asking with createIfNotExists means that two keys leading to the same drop data fill one
    // group together. Null comes back only when the board has no such cell, and the key is then
    // passed over.
    Group* group = getSpecialCellGeneratorGroup(x, y, true);
    if (!group) continue;
    initializeStoneItemsGroupWithRawBalanceData(*group, joined(stonesOf(arrow.get()), runesOf(arrow.get())));
  }
}

void StoneGenerator::cameraDropInit() {
  _stoneItemsCommonForCameras.clear();
  dataSourcesObjs::BalanceDataSource* balance = _builderDo ? _builderDo->balanceData.get() : nullptr;
  if (!balance || !balance->stonesOnCameras) return;
  for (const auto& record : *balance->stonesOnCameras) {
    if (!record) continue;
    // A record without stones still gets a group, though an empty one. It takes the place of the
    // common group for its camera position all the same. Runes are not joined in here as they are
    // for the other two kinds of group.
    auto group = std::make_shared<Group>(Group::GROUP_CAMERA, _counter, _stonesCounter);
    initializeStoneItemsGroupWithRawBalanceData(*group, record->stones ? record->stones->children : EntryList());
    _stoneItemsCommonForCameras.push_back(
        std::make_shared<StoneGeneratorGroupsForCameras>(record->cameraPosX, record->cameraPosY, group));
  }
}

// Sorts each entry into one of three places. Bonus-only items wait in their own sub-group until
// startBonusState adds them to the group; climbing items of common and camera groups go where
// getClimb looks for them; the rest become ordinary items of the group. In a special group a
// climbing item is an ordinary one.
void StoneGenerator::initializeStoneItemsGroupWithRawBalanceData(Group& group, const EntryList& entries) {
  for (const auto& entry : entries) {
    if (!entry) continue;
    auto config = std::make_shared<StoneGeneratorItemConfig>(*entry, _random);
    if (group.groupID() == Group::GROUP_SPECIAL && bornDestroyed(*config)) {
      // An entry written with level 0: such stones would sit on the source
      // cell dead, and nothing would follow them.
      Cc::warnch("StoneGenerator", "special drop entry skipped, its stones would have no level:",
                 std::string(config->stoneType ? config->stoneType->name() : "none"), config->level);
      continue;
    }
    // Set before the item is made and initialised, so that code run by either step already finds
    // the limit in the config.
    config->setGlobalRuneOnFieldParam(_runeOnField);
    auto item = std::make_shared<StoneGeneratorItem>(config);
    if (_injector)
      _injector->injectInto(item);
    else
      item->initialise();
    if (config->bonusOnly) {
      group.getSubGroup(Group::SUBGROUP_BONUS).addItem(item);
    } else if ((group.groupID() == Group::GROUP_COMMON || group.groupID() == Group::GROUP_CAMERA) &&
               config->effect == StoneEffect::CLIMB) {
      group.getSubGroup(Group::SUBGROUP_CLIMB).addItem(item);
    } else {
      group.addItem(item);
    }
  }
  // The filters are applied after the loop so that they see the finished item list and not a part
  // of it. They are locals of this call, so a group must not hold on to them.
  GeneratorFilterRunes runes;
  GeneratorFilterRegulars regulars;
  group.createSubGroup(Group::SUBGROUP_RUNES, runes);
  group.createSubGroup(Group::SUBGROUP_REGULARS, regulars);
}

// Finds a group by the cell's drop data and not by its coordinates, so cells that share drop data
// share a group. The returned pointer is owned by the two special containers and lasts until
// specialDropInit clears them.
Group* StoneGenerator::getSpecialCellGeneratorGroup(int x, int y, bool createIfNotExists) {
  GameCell* cell = _field ? _field->getCell(x, y) : nullptr;
  if (!cell) {
    Cc::log("Create stone but not setted generatorPointPosX and generatorPointPosY");
    return nullptr;
  }
  // Done before the early returns below, so even a lookup that finds nothing leaves the cell with
  // drop data. fallGroup repeats this effect when it skips the lookup.
  if (!cell->dropData) cell->dropData = std::make_shared<stonesComponents::DropData>(nullptr, nullptr);
  // Most boards have no special group: every spawn asks, and the search of
  // an empty map still costs a call.
  if (_stoneItemsSpecial.empty() && !createIfNotExists) return nullptr;
  auto it = _stoneItemsSpecial.find(cell->dropData);
  if (it != _stoneItemsSpecial.end()) return it->second.get();
  if (!createIfNotExists) return nullptr;
  auto group = std::make_shared<Group>(Group::GROUP_SPECIAL, _counter, _stonesCounter);
  _stoneItemsSpecial.emplace(cell->dropData, group);
  _stoneItemsSpecialArr.push_back(group);
  return group.get();
}

// Rebuilds the flat list from scratch in a fixed order: common items first, then the special
// groups in order of creation. Camera groups are not part of it.
void StoneGenerator::updateStoneItemsList(bool includeCommonDrops, bool includeSpecialDrops) {
  _stoneItems.clear();
  if (includeCommonDrops && _stoneItemsCommon) {
    const auto& own = _stoneItemsCommon->stoneGeneratorItems();
    _stoneItems.insert(_stoneItems.end(), own.begin(), own.end());
  }
  if (includeSpecialDrops) {
    for (const GroupPtr& group : _stoneItemsSpecialArr) {
      const auto& own = group->stoneGeneratorItems();
      _stoneItems.insert(_stoneItems.end(), own.begin(), own.end());
    }
  }
}

void StoneGenerator::setBalance() {
  if (_stoneItemsCommon) _stoneItemsCommon->resetLevelSessionAvailable();
  for (const GroupPtr& group : _stoneItemsSpecialArr) group->resetLevelSessionAvailable();
  for (const auto& camera : _stoneItemsCommonForCameras) camera->group->resetLevelSessionAvailable();
}

void StoneGenerator::startBonusState() {
  // Adding the bonus items twice would list them twice and raise their share of the draws, so
  // later calls do nothing.
  if (_bonusState) return;
  // A group without bonus-only kinds has no bonus sub-group: nothing to add,
  // and no empty one made at the level's end.
  if (_stoneItemsCommon)
    if (Group* bonus = _stoneItemsCommon->findSubGroup(Group::SUBGROUP_BONUS)) _stoneItemsCommon->addItemsFromGroup(*bonus);
  for (const GroupPtr& group : _stoneItemsSpecialArr)
    if (Group* bonus = group->findSubGroup(Group::SUBGROUP_BONUS)) group->addItemsFromGroup(*bonus);
  _bonusState = true;
}

// Picks the last entry, in sorted order, whose r does not exceed the lose streak, then lets
// boosters move the choice further on. With r values 1, 3, 6 and a streak of 4 the choice is index
// 1; with simplification allowed and indexByBoosters 2 it becomes index 2. The caller's list is
// sorted in place. An empty list gives null and leaves _currentEase alone.
StoneGenerator::EasePtr StoneGenerator::getEase(EaseList& eases, int loseStreak, bool allowSimplification,
                                                int indexByBoosters) {
  if (eases.empty()) return nullptr;
  vantrel::misc::sort::EaseDataRSorter<domain::EaseData> sorter;
  ArrayUtils::sortArray(eases, sorter);
  EasePtr chosen;
  // Starting at -1 lets indexByBoosters 0 select the first entry even when the streak reaches none
  // of them.
  int index = -1;
  for (std::size_t i = 0; i < eases.size(); ++i) {
    if (eases[i] && eases[i]->r <= loseStreak) {
      chosen = eases[i];
      index = static_cast<int>(i);
    }
  }
  if (allowSimplification && index < indexByBoosters) {
    if (indexByBoosters < static_cast<int>(eases.size())) {
      chosen = eases[static_cast<std::size_t>(indexByBoosters)];
    } else if (const EasePtr& last = eases.back()) {
      // Boosters have gone past the end of the list, so a further step is made from the last
      // entry, with c1 and c2 raised by 50. With three entries and indexByBoosters 3 its second
      // argument is 4. The new entry is not added to the list, which getIndexByBooster has to
      // allow for.
      chosen = std::make_shared<domain::EaseData>(last->key, indexByBoosters + 1, last->c1 + 50, last->c2 + 50,
                                                  last->t1, last->t2, last->sm, last->ai);
    }
  }
  _currentEase = chosen;
  return chosen;
}

// Replaces the ease during play. From then on chooseByBalance draws by weight if the result is not
// null, and needCreateUnique goes by the new sm.
void StoneGenerator::makeEasier(EaseList& eases, int loseStreak, bool allowSimplification, int indexByBoosters) {
  _ease = getEase(eases, loseStreak, allowSimplification, indexByBoosters);
}

// Gives one more than the place of the current ease, ready to be passed back as the next
// indexByBoosters. In a list of three, an ease at index 1 gives 2, one made beyond the end gives
// 3, and no ease gives 0. The same sorter as in getEase keeps the places comparable.
int StoneGenerator::getIndexByBooster(EaseList& eases) {
  if (eases.empty()) return 0;
  vantrel::misc::sort::EaseDataRSorter<domain::EaseData> sorter;
  ArrayUtils::sortArray(eases, sorter);
  for (std::size_t i = 0; i < eases.size(); ++i) {
    if (eases[i] == _currentEase && _currentEase) return static_cast<int>(i) + 1;
  }
  return _currentEase ? static_cast<int>(eases.size()) : 0;
}

// Finds one regular kind that every stone of the combination can take. The group is chosen by the
// first listed stone, or the central one when there is no list, and the kinds then have to pass
// the neighbour filter at each position in turn.
const StoneType* StoneGenerator::getStoneTypeForCombination(Combination& combination, bool force) {
  GameStone* central = combination.stone();
  if (!central || !_areaFilter) return nullptr;
  const Combination::StoneList* stones = combination.stones();
  GameStone* first = stones && !stones->empty() && stones->front() ? stones->front() : central;
  Group& group = getCommonItemsGroupForStartPos(first->posX(), first->posY());
  ItemRefs& types = group.getSubGroup(Group::SUBGROUP_REGULARS)
                        .getAvailableStoneTypesForStart(true, nullptr, central->posX(), central->posY());
  ItemRefs& firstPass = _areaFilter->filterStoneTypesByNeighbours(central->posX(), central->posY(), types, false);
  // Copied because the list goes back into the filter as input for the next stone, while the
  // filter hands out its result by reference.
  _filterScratch.assign(firstPass.begin(), firstPass.end());
  if (stones) {
    for (GameStone* stone : *stones) {
      if (!stone) continue;
      ItemRefs& pass = _areaFilter->filterStoneTypesByNeighbours(stone->posX(), stone->posY(), _filterScratch, false);
      _filterScratch.assign(pass.begin(), pass.end());
    }
  }
  dropKindsThatStandReady(combination);
  if (_filterScratch.empty()) {
    // Forcing gives up both the neighbour rule and the ready-match rule and returns to all regular
    // kinds of the group. Null is still possible when the group offers none.
    if (!force) return nullptr;
    Cc::log("Force create combination");
    _filterScratch.assign(types.begin(), types.end());
  }
  if (_filterScratch.empty()) return nullptr;
  const int index = _random->nextStoneRandom(static_cast<int>(_filterScratch.size()));
  return _filterScratch[static_cast<std::size_t>(index)]->config()->stoneType;
}

void StoneGenerator::dropKindsThatStandReady(Combination& combination) {
  // The move's stones are still placeholders, which the filter does not
  // count: a kind that they would line up among themselves or with a stone
  // already there (one of the level's own) would stand ready once planted.
  std::vector<GameStone*> planted{combination.stone()};
  if (const Combination::StoneList* stones = combination.stones())
    for (GameStone* stone : *stones)
      if (stone) planted.push_back(stone);
  // The list is compacted in place. The write position can never pass the read position, so no
  // item is overwritten before it has been looked at, and the order of the survivors is kept.
  std::size_t kept = 0;
  for (StoneGeneratorItem* item : _filterScratch) {
    const StoneType* kind = item->config()->stoneType;
    _areaFilter->assume(kind, &planted);
    bool ready = false;
    for (GameStone* stone : planted)
      if ((ready = _areaFilter->completesMatch(stone->posX(), stone->posY(), kind))) break;
    if (!ready) _filterScratch[kept++] = item;
  }
  // The filter was handed the address of a local vector. Clearing the assumption before returning
  // keeps it from reading that vector later and from treating these stones as a kind in other
  // searches.
  _areaFilter->assume(nullptr, nullptr);
  _filterScratch.resize(kept);
}

// Inline: every spawn asks. Without special and camera groups every place
// falls from the common group, and the special lookup's one effect is the
// cell's drop data, made here without the call.
__attribute__((always_inline)) inline Group& StoneGenerator::fallGroup(int x, int y) {
  if (_stoneItemsSpecial.empty() && _stoneItemsCommonForCameras.empty() && basePicks() && _field) {
    if (GameCell* cell = _field->getCell(x, y)) {
      if (!cell->dropData) cell->dropData = std::make_shared<stonesComponents::DropData>(nullptr, nullptr);
#ifdef M3_SPAWN_CHECK
      // Addresses are compared, not contents: the shortcut must end at the very same group object
      // as the full lookup.
      if (&fallGroupAsked(x, y) != _stoneItemsCommon.get()) {
        std::fprintf(stderr, "spawn at (%d,%d): the common group taken differs from the group looked up\n", x, y);
        std::abort();
      }
#endif
      return *_stoneItemsCommon;
    }
  }
  return fallGroupAsked(x, y);
}

// A special group wins over a camera's, and a camera's over the common one. The common group must
// already exist, since it is dereferenced without a test.
Group& StoneGenerator::fallGroupAsked(int x, int y) {
  if (Group* special = getSpecialCellGeneratorGroup(x, y, false)) return *special;
  // Without camera groups every place falls from the common one, whatever
  // the camera.
  if (_stoneItemsCommonForCameras.empty()) return *_stoneItemsCommon;
  return getCommonItemsGroup(x, y, _field ? _field->currentCamera().get() : nullptr);
}

// Draws by percent when the balance asks for weights or an ease is active, and evenly otherwise.
// Without tryMinimum the position is withheld too, because the minimum rule is its only reader.
StoneGeneratorItem* StoneGenerator::chooseByBalance(const ItemRefs& candidates, bool tryMinimum, int x, int y) {
  std::optional<bool> minimum = tryMinimum ? std::optional<bool>(true) : std::nullopt;
  std::optional<int> posX = tryMinimum ? std::optional<int>(x) : std::nullopt;
  std::optional<int> posY = tryMinimum ? std::optional<int>(y) : std::nullopt;
  if (_weighted || _ease) return weightedRandomStoneType(candidates, minimum, posX, posY);
  return randomStoneType(candidates, minimum, posX, posY);
}

// Most falls are settled by plainFallPick; a null from it means that the full rules in
// fallFromGroup must decide. With ignoreAllRestrictions the shortcut is skipped, as it honours the
// group's barred item. On both routes the group hears of the choice before the stone is created.
StoneGenerator::StonePtr StoneGenerator::nextFallStone(int x, int y, bool ignoreAllRestrictions, bool updatePeriod) {
  Group& group = fallGroup(x, y);
#ifdef M3_SPAWN_CHECK
  if (group.hasOwnRunes() != checkHasRune(group.ownRefs()) ||
      group.hasOwnMinimums() != mayLackMinimum(group.ownRefs()) ||
      group.hasOwnPeriodicals() != hasPeriodical(group.ownRefs())) {
    std::fprintf(stderr, "spawn at (%d,%d): the group's kept counts differ from its items\n", x, y);
    std::abort();
  }
#endif
  if (!ignoreAllRestrictions) {
    if (StoneGeneratorItem* item = plainFallPick(group, x, y)) {
      group.onStoneItemChosen(item);
      return createStone(*item, x, y, updatePeriod, false);
    }
  }
  return fallFromGroup(group, x, y, ignoreAllRestrictions, updatePeriod);
}

// Out of line: most falls end above, and they save no registers for this.
__attribute__((noinline)) StoneGenerator::StonePtr StoneGenerator::fallFromGroup(Group& group, int x, int y,
                                                                                bool ignoreAllRestrictions,
                                                                                bool updatePeriod) {
  // Without a rune among the items the answer changes no candidate.
  const bool allowRunes = group.hasOwnRunes() && checkAllowRunes(group.ownRefs(), x, y);
  ItemRefs& candidates = group.getAvailableStoneTypesForFall(allowRunes, ignoreAllRestrictions, x, y);
  // Cleared here because its emptiness is tested below even when no periodical candidate was there
  // to fill it.
  _resultStoneTypesTempArray.clear();

  StoneGeneratorItem* item = nullptr;
  // The neighbour filter only narrows the search for a missing minimum:
  // with no candidate that can have one, it cannot change the answer.
  if (!candidates.empty() && _areaFilter && group.hasOwnMinimums() && mayLackMinimum(candidates)) {
    // A filter that leaves nothing is ignored and all candidates are searched, so an outstanding
    // minimum goes ahead even where the neighbours speak against every kind.
    ItemRefs& filtered = _areaFilter->filterStoneTypesByNeighbours(x, y, candidates, false);
    item = getItemWithUnresolvedMinimum(filtered.empty() ? &candidates : &filtered, x, y);
  }
#ifdef M3_SPAWN_CHECK
  else if (!candidates.empty() && _areaFilter) {
    ItemRefs& filtered = _areaFilter->filterStoneTypesByNeighbours(x, y, candidates, false);
    if (getItemWithUnresolvedMinimum(filtered.empty() ? &candidates : &filtered, x, y)) {
      std::fprintf(stderr, "spawn at (%d,%d): skipped a minimum rule that applied\n", x, y);
      std::abort();
    }
  }
#endif
  if (!item) {
    // Without a periodical candidate none is ready and all are the rest.
    const bool periods = group.hasOwnPeriodicals() && hasPeriodical(candidates);
    // With candidates A, B and a periodical P, the pool is P alone when its period is ready, and A
    // and B when it is not.
    if (periods) group.getPeriodicalStoneItems(&candidates, _resultStoneTypesTempArray);
    const bool ready = !_resultStoneTypesTempArray.empty();
    if (!ready && periods) group.getNonPeriodicalStoneItems(&candidates, _resultStoneTypesTempArray);
    // The picks below only read their list: all candidates need no copy.
    const ItemRefs& pool = periods ? _resultStoneTypesTempArray : candidates;
    // A single choice is taken without any random draw, and plainFallPick does the same. A ready
    // periodical pool is drawn from evenly, so percents play no part there.
    if (pool.size() == 1)
      item = pool.front();
    else if (ready)
      item = randomStoneType(pool);
    else
      item = chooseByBalance(pool, false, 0, 0);
  }
  if (!item) {
    // An empty group has nothing to throw either.
    if (ignoreAllRestrictions && !group.stoneGeneratorItems().empty()) {
      Cc::error("[StoneGenerator] Error! Nothing to fall from point (" + std::to_string(x) + "," + std::to_string(y) +
                ") even without restrictions. Gonna trow a random item");
      return nextFallStoneRandom(x, y);
    }
    // The caller gets a stone of type EMPTY and not null. The counter methods further down ignore
    // such stones, and the group is told that nothing was chosen.
    auto empty = std::make_shared<GameStone>(StoneType::EMPTY, x, y);
    empty->setGeneratorPositon(x, y);
    group.onStoneItemChosen(nullptr);
    return empty;
  }
  group.onStoneItemChosen(item);
  return createStone(*item, x, y, updatePeriod, false);
}

// typeid looks at the object's dynamic type, so any derived class gives false even if it overrides
// nothing. During construction the type would still read as the base, so the answer holds only for
// a finished object.
bool StoneGenerator::picksAsBase() const { return typeid(*this) == typeid(StoneGenerator); }

bool StoneGenerator::offersAsBase() const { return typeid(*this) == typeid(StoneGenerator); }

// Inlined into nextFallStone with its draws: most falls are plain, and the
// calls' own costs were a fifth of a fall's.
__attribute__((always_inline)) inline StoneGeneratorItem* StoneGenerator::plainFallPick(Group& group, int x, int y) {
  // The pick below is randomStoneType's own: a derived generator that picks
  // its own way takes the whole call.
  if (!basePicks() || _weighted || _ease || !_random || !group.fallsPlainly()) return nullptr;
#ifdef M3_SPAWN_CHECK
  if (!group.plainByWalk()) {
    std::fprintf(stderr, "spawn at (%d,%d): a group kept as plain has an item that is not\n", x, y);
    std::abort();
  }
#endif
  // A plain group's candidates are its items but the barred one: the pick
  // reads them in place instead of from a written list.
  const ItemRefs& own = group.ownRefs();
  // A place at or beyond the end of the list means that no item is barred. For items A, B, C, D
  // and barred place 1 the count is 3, and candidates 0, 1, 2 are A, C, D.
  const std::size_t barred = group.barredPlace();
  const std::size_t count = own.size() - (barred < own.size() ? 1 : 0);
  // The limit is the size of swapWith. Empty and longer lists go back to the caller, which then
  // takes the full route.
  if (count == 0 || count > TRACED_SHUFFLE) return nullptr;
  const auto candidate = [&](std::size_t place) { return own[place < barred ? place : place + 1]; };
  unsigned char swapWith[TRACED_SHUFFLE];
  int index = 0;
  StoneGeneratorItem* const item = count == 1 ? candidate(0) : candidate(tracedPlace(count, swapWith, index));
#ifdef M3_SPAWN_CHECK
  // The whole rules' list, written, and its shuffled copy's pick.
  const ItemRefs& listed = group.getAvailableStoneTypesForFall(false, false, x, y);
  bool same = listed.size() == count;
  for (std::size_t i = 0; same && i < count; ++i) same = listed[i] == candidate(i);
  if (same && count >= 2) {
    ItemRefs shuffled(listed);
    for (std::size_t upper = count - 1; upper >= 1; --upper) std::swap(shuffled[upper], shuffled[swapWith[upper]]);
    same = shuffled[static_cast<std::size_t>(index)] == item;
  }
  if (!same) {
    std::fprintf(stderr, "spawn at (%d,%d): a plain group's pick differs from its written list's\n", x, y);
    std::abort();
  }
#else
  (void)x;
  (void)y;
#endif
  return item;
}

// The result is a scratch list that the next call overwrites, so copy it to keep it. Nothing is
// drawn and no counter is touched here. A kind that two items share is listed twice.
const StoneGenerator::TypeList& StoneGenerator::getCurrentRegularsDropList(GameCell* cell) {
  _dropListTempArray.clear();
  if (!cell) return _dropListTempArray;
  Group& group = fallGroup(cell->posX(), cell->posY());
  for (StoneGeneratorItem* item : group.getAvailableStoneTypesForFall(false, false, cell->posX(), cell->posY())) {
    const StoneType* type = item->config()->stoneType;
    if (StoneType::isRegular(type)) _dropListTempArray.push_back(type);
  }
  return _dropListTempArray;
}

// Last resort with runes allowed and restrictions lifted. It draws once with nextInt and skips the
// shuffle, weights and minimums. The period is updated whatever nextFallStone was asked, and the
// group is not told of the choice.
StoneGenerator::StonePtr StoneGenerator::nextFallStoneRandom(int x, int y) {
  Group& group = fallGroup(x, y);
  ItemRefs& items = group.getAvailableStoneTypesForFall(true, true, x, y);
  const int index = _random->nextInt(static_cast<int>(items.size()));
  if (items.empty()) {
    auto empty = std::make_shared<GameStone>(StoneType::EMPTY, x, y);
    empty->setGeneratorPositon(x, y);
    return empty;
  }
  return createStone(*items[static_cast<std::size_t>(index)], x, y, true, false);
}

bool StoneGenerator::checkHasRune(const ItemRefs& items) {
  for (StoneGeneratorItem* item : items) {
    if (StoneType::isRune(item->config()->stoneType)) return true;
  }
  return false;
}

// A rune may enter only where it would come to rest at once. The answer is false if an empty cell
// that accepts a stone lies further down the line of fall, or at a side where nothing else would
// fill it. The caller's list must hold a rune as well.
bool StoneGenerator::checkAllowRunes(const ItemRefs& items, int x, int y) {
  if (!checkHasRune(items)) return false;
  GameCell* start = _field ? _field->getCell(x, y) : nullptr;
  if (!start) return false;
  // A cell with a teleport entrance allows runes straight away, without looking at the cells
  // below.
  if (start->teleportInId > 0) return true;
  const Direction* d = start->getDirection();
  const selector::Area* active = _field->activeArea().get();
  auto inActive = [active](int px, int py) { return active && active->contains(px, py); };
  // A board walk never needs more steps than there are cells.
  const int maxSteps = _field->width() * _field->height() + 1;
  const bool moves = d && (d->x() != 0 || d->y() != 0);

  if (moves) {
    // Null cells at the start are stepped over to find the first real one. From (2,0) falling by
    // (0,1), with (2,0) and (2,1) null, k = 1 reaches (2,1) and k = 2 ends at (2,2).
    GameCell* real = start;
    for (int k = 1; real && real->isNull && k <= maxSteps; ++k) {
      const int px = x + k * d->x();
      const int py = y + k * d->y();
      if (!inActive(px, py)) break;
      real = _field->getCell(px, py);
    }
    const Direction* rd = real ? real->getDirection() : nullptr;
    if (real && rd) {
      int px = real->posX() + rd->x();
      int py = real->posY() + rd->y();
      for (int step = 0; step < maxSteps && inActive(px, py); ++step) {
        GameCell* cell = _field->getCell(px, py);
        // Directions are compared by address, so the walk ends at the first cell that does not
        // share the start cell's Direction object. Null cells on the way are passed over without a
        // test.
        if (!cell || cell->getDirection() != d) break;
        if (!cell->isNull && _checkEmpty->check(cell, cell->getStone().get())) return false;
        px += d->x();
        py += d->y();
      }
    }
  }
  const auto& secondary = StepStonePathFinder::FALL_DIRECTIONS_SECONDARY();
  auto found = secondary.find(d);
  if (found != secondary.end()) {
    for (const Direction* side : found->second) {
      // An empty side cell matters only when its own feeder cannot move a stone in, since then the
      // gap has to be filled from this column.
      GameCell* cell = _field->getCell(x + side->x(), y + side->y());
      if (cell && !cell->isNull && _checkEmpty->check(cell, cell->getStone().get()) && !isSourceMovable(cell))
        return false;
    }
  }
  return true;
}

// Follows the fall backwards from a cell to the first real cell that feeds it, and tells whether
// the stone there is free to move. Null cells in between are passed through. Having no feeder, or
// going round in a loop, gives false.
bool StoneGenerator::isSourceMovable(GameCell* cell) {
  if (!_field || !cell) return false;
  // Null cells may feed each other in a loop; no real chain is longer than the board.
  const int maxSteps = _field->width() * _field->height() + 1;
  GameCell* current = cell;
  for (int step = 0; step < maxSteps; ++step) {
    GameCell* feeder = nullptr;
    for (const Direction* direction : Direction::NORMAL) {
      GameCell* neighbour = _field->getCell(current->posX() + direction->x(), current->posY() + direction->y());
      if (!neighbour) continue;
      const Direction* fall = neighbour->getDirection();
      // A neighbour feeds this cell when its own direction lands exactly here: one at (4,2)
      // falling by (0,1) feeds (4,3). The first match in the order of Direction::NORMAL is taken.
      if (fall && neighbour->posX() + fall->x() == current->posX() && neighbour->posY() + fall->y() == current->posY()) {
        feeder = neighbour;
        break;
      }
    }
    if (!feeder) return false;
    if (!feeder->isNull) return !_blockers->check(feeder, feeder->getStone().get());
    current = feeder;
  }
  return false;
}

// Draws only regular kinds from the common group, even where a special or camera group covers the
// cell. Periods are not advanced and minimums are not tried.
StoneGenerator::StonePtr StoneGenerator::nextShuffleStone(int x, int y) {
  if (!_stoneItemsCommon) return nullptr;
  ItemRefs& types =
      _stoneItemsCommon->getSubGroup(Group::SUBGROUP_REGULARS).getAvailableStoneTypesForStart(true, nullptr, x, y);
  StoneGeneratorItem* item = chooseByBalance(types, false, x, y);
  return item ? createStone(*item, x, y, false, false) : nullptr;
}

// The group is chosen by the place the old stone was generated from, not by x and y, which serve
// the filters. Null means that no fitting replacement exists; unlike nextStoneStart, it never
// falls back to the unfiltered kinds.
StoneGenerator::StonePtr StoneGenerator::nextUniqueStone(int x, int y, GameStone& stoneDestination) {
  Group* special = getSpecialCellGeneratorGroup(stoneDestination.generatorPosX(), stoneDestination.generatorPosY(), false);
  Group* group = special ? special : _stoneItemsCommon.get();
  if (!group || !_areaFilter) return nullptr;
  ItemRefs* types = &group->getAvailableStoneTypesForUnique(false, nullptr, x, y);
  // Declared outside the block below because types may point at it until the neighbour filter has
  // run.
  ItemRefs byEffect;
  if ((stoneDestination.effect() != StoneEffect::NONE || stoneDestination.mark) &&
      StoneType::isRegular(stoneDestination.stoneType())) {
    byEffect = filterStonesByStoneEffect(*types, stoneDestination.effect(), stoneDestination.mark);
    if (byEffect.empty()) return nullptr;
    types = &byEffect;
  }
  ItemRefs& filtered = _areaFilter->filterStoneTypesByNeighbours(x, y, *types, true);
  if (filtered.empty()) return nullptr;
  StoneGeneratorItem* item = chooseByBalance(filtered, false, x, y);
  return item ? createStone(*item, x, y, false, false) : nullptr;
}

StoneGenerator::StonePtr StoneGenerator::nextStoneStart(int x, int y, const StoneEffect* currentEffect) {
  if (!_stoneItemsCommon || !_areaFilter) return nullptr;
  const GameStonePtr& placeholder = _field->getStone(x, y);
  // A placeholder that already carries an effect or a mark may only be given a regular kind.
  const bool onlyRegulars = placeholder && (placeholder->effect() != StoneEffect::NONE || placeholder->mark);
  Group& group = getCommonItemsGroupForStartPos(x, y);
  ItemRefs* types = &group.getAvailableStoneTypesForStart(onlyRegulars, currentEffect, x, y);
  if (types->empty()) {
    // Second attempt with the effect condition dropped. The error is logged whether or not this
    // finds anything.
    types = &group.getAvailableStoneTypesForStart(onlyRegulars, nullptr, x, y);
    Cc::error("Generate start stone fail stoneTypes length = 0, posX=" + std::to_string(x) + ", posY=" +
              std::to_string(y) + ", currentEffect=" +
              (currentEffect ? std::string(currentEffect->name()) : std::string("null")));
  }
  const int r = _random->nextInt(100);
  const bool unique = r <= _uniqueStonePercent;
  ItemRefs& filtered = _areaFilter->filterStoneTypesByNeighbours(x, y, *types, unique);
  // An empty filter result is ignored, so a start cell still gets a stone when its neighbours rule
  // out every kind. The minimum rule is then tried first on whichever list is used.
  const ItemRefs& available = filtered.empty() ? *types : filtered;
  StoneGeneratorItem* item = chooseByBalance(available, true, x, y);
  return item ? createStone(*item, x, y, true, false) : nullptr;
}

// The return value is meaningful only with onlyCheckExist. Otherwise it is always false, and the
// caller has to look at result, to which the runes found are appended.
bool StoneGenerator::runesFiltered(Group& group, bool relaxed, bool onlyCheckExist, ItemRefs& result) {
  ItemRefs found = group.getSubGroup(Group::SUBGROUP_RUNES).getItemsFiltered(!relaxed, true, !relaxed, false, 0, 0);
  result.insert(result.end(), found.begin(), found.end());
  return onlyCheckExist && !found.empty();
}

bool StoneGenerator::forceGetRune(bool firstRune, bool chest, bool onlyCheckExist) {
  // Without onlyCheckExist this really creates a stone, with its draw and possible period update,
  // and then reports only whether that worked. The check-only route below draws nothing and stops
  // at the first group with a rune.
  if (!onlyCheckExist) return forceGetRune(firstRune, chest) != nullptr;
  if (!_stoneItemsCommon) return false;
  const bool relaxed = firstRune || chest;
  ItemRefs runes;
  if (runesFiltered(*_stoneItemsCommon, relaxed, true, runes)) return true;
  for (const GroupPtr& group : _stoneItemsSpecialArr) {
    if (runesFiltered(*group, relaxed, true, runes)) return true;
  }
  return false;
}

StoneGenerator::StonePtr StoneGenerator::forceGetRune(bool firstRune, bool chest) {
  if (!_stoneItemsCommon) return nullptr;
  const bool relaxed = firstRune || chest;
  ItemRefs runes;
  runesFiltered(*_stoneItemsCommon, relaxed, false, runes);
  // Special groups are asked only when the common one has no rune to give, and then their runes
  // are pooled so that one draw covers them all. Camera groups are not searched.
  if (runes.empty()) {
    for (const GroupPtr& group : _stoneItemsSpecialArr) runesFiltered(*group, relaxed, false, runes);
  }
  if (runes.empty()) return nullptr;
  StoneGeneratorItem* item = randomStoneType(runes);
  // The stone has no source cell, so 0,0 is recorded as its generator position. The first rune of
  // a level does not advance the period.
  return item ? createStone(*item, 0, 0, !firstRune, false) : nullptr;
}

StoneGenerator::ItemRefs StoneGenerator::filterStonesByStoneEffect(const ItemRefs& candidates,
                                                                   const StoneEffect* effect, bool isMark) {
  ItemRefs result;
  for (StoneGeneratorItem* item : candidates) {
    if (sameEffect(item->config()->effect, effect) && item->config()->isMark == isMark) result.push_back(item);
  }
  return result;
}

StoneGeneratorItem* StoneGenerator::randomStoneType(const ItemRefs& candidates, std::optional<bool> tryMininumRule,
                                                    std::optional<int> posX, std::optional<int> posY) {
  const std::size_t count = candidates.size();
  if (!tryMininumRule.value_or(false) && count <= TRACED_SHUFFLE && _random) return tracedPick(candidates);
  // Works on a copy because the shuffle reorders its list, and the caller's may belong to a group
  // or a filter.
  _randomCopy.assign(candidates.begin(), candidates.end());
  if (tryMininumRule.value_or(false)) {
    if (StoneGeneratorItem* item = getItemWithUnresolvedMinimum(&_randomCopy, posX.value_or(0), posY.value_or(0)))
      return item;
  }
  ArrayUtils::shuffleArray(_randomCopy, _random);
  // The draw comes before the empty test, so an empty list still asks the generator once, just as
  // tracedPick does.
  const int index = _random->nextStoneRandom(static_cast<int>(_randomCopy.size()));
  return _randomCopy.empty() ? nullptr : _randomCopy[static_cast<std::size_t>(index)];
}

StoneGeneratorItem* StoneGenerator::tracedPick(const ItemRefs& candidates) {
  const std::size_t count = candidates.size();
  unsigned char swapWith[TRACED_SHUFFLE];
  int index = 0;
  const std::size_t at = tracedPlace(count, swapWith, index);
  if (count == 0) return nullptr;
#ifdef M3_SPAWN_CHECK
  ItemRefs shuffled(candidates);
  for (std::size_t upper = count - 1; upper >= 1; --upper) std::swap(shuffled[upper], shuffled[swapWith[upper]]);
  if (shuffled[static_cast<std::size_t>(index)] != candidates[at]) {
    std::fprintf(stderr, "spawn: the traced pick %zu differs from the shuffled list's\n", at);
    std::abort();
  }
#endif
  return candidates[at];
}

__attribute__((always_inline)) inline std::size_t StoneGenerator::tracedPlace(std::size_t count,
                                                                              unsigned char* swapWith, int& index) {
  // The shuffle's draws and the pick's, in their order, but no shuffled copy:
  // the picked place is traced back through the swaps to the candidate the
  // shuffle would have left there. The level's own generator is drawn from
  // without the dispatch (a derived one, as the tests use, keeps its calls).
  if (_random != _plainRandomOf) {
    // The type is looked up again only when _random is a different object from last time, which
    // spares a typeid on every pick.
    _plainRandomOf = _random;
    _plainRandom = typeid(*_random) == typeid(generators::RandomGenerator);
  }
  // Two sources are in play: the shuffle draws from seedRandom and the final pick from
  // seedStonesRandom. Drawing both from one source would change what a seed produces.
  generators::MathRandomStone* game = _plainRandom ? _random->seedRandom.get() : nullptr;
  generators::MathRandomStone* stones = _plainRandom ? _random->seedStonesRandom.get() : nullptr;
  const int max = static_cast<int>(count);
  // As ArrayUtils::shuffleArray draws and rounds: (upper - 0) * r + 0, plus
  // a half, truncated. The product is never negative, so adding the zero
  // changes nothing, and below TRACED_SHUFFLE the place fits any integer.
  if (game && stones) {
    double upper = max - 1;
    if (max >= 5) {
      // Four draws or more are taken at once, in their order.
      double fractions[TRACED_SHUFFLE];
      // For count 5 four fractions are drawn; the first belongs to place 4 and the last to place
      // 1, the order in which single draws would have come.
      game->drawDoubles(fractions, count - 1);
      for (int place = max - 1; place >= 1; --place, upper -= 1.0)
        swapWith[place] = static_cast<unsigned char>(static_cast<int>(upper * fractions[max - 1 - place] + 0.5));
    } else {
      for (int place = max - 1; place >= 1; --place, upper -= 1.0)
        swapWith[place] = static_cast<unsigned char>(static_cast<int>(upper * game->drawDouble() + 0.5));
    }
    index = stones->drawInt(max);
  } else {
    // Adding a half and truncating rounds to the nearest place. For place 4 a draw of 0.1 gives
    // 0.4 + 0.5, so 0, and a draw of 0.7 gives 2.8 + 0.5, so 3. The end places are therefore half
    // as likely as the inner ones.
    for (int place = max - 1; place >= 1; --place)
      swapWith[place] = static_cast<unsigned char>(static_cast<int>(place * _random->nextDouble() + 0.5));
    index = _random->nextStoneRandom(max);
  }
  // Placed after the draws so that an empty list uses up the pick's draw as well. The 0 names no
  // candidate then; tracedPick turns it into null.
  if (count == 0) return 0;
  int at = index;
  // The swaps ran from the top down; undone from the bottom up.
  for (int place = 1; place < max; ++place) {
    // With candidates A, B, C, swapWith[2] = 0 and swapWith[1] = 0, the shuffle would leave B, C,
    // A. Index 0 is traced to place 1 by the first step and stays there, which is B; index 1 goes
    // to 0 and then to 2, which is C.
    if (at == place)
      at = swapWith[place];
    else if (at == swapWith[place])
      at = place;
  }
  return static_cast<std::size_t>(at);
}

StoneGeneratorItem* StoneGenerator::weightedRandomStoneType(const ItemRefs& candidates,
                                                            std::optional<bool> tryMininumRule,
                                                            std::optional<int> posX, std::optional<int> posY) {
  if (tryMininumRule.value_or(false)) {
    if (StoneGeneratorItem* item = getItemWithUnresolvedMinimum(&candidates, posX.value_or(0), posY.value_or(0)))
      return item;
  }
  // Percents need not add up to 100, since the draw is bounded by their actual sum, capped at the
  // largest int. When they are all 0 nothing is drawn and findByRandom returns the first
  // candidate.
  long sum = 0;
  for (StoneGeneratorItem* item : candidates) sum += item->config()->percent;
  const int bound = sum > 2147483647L ? 2147483647 : static_cast<int>(sum);
  const int r = bound > 0 ? _random->nextStoneRandom(bound) : 0;
  return findByRandom(r, candidates);
}

// Walks the running total until it reaches r. With percents 50, 30, 20 and r = 60 the totals are
// 50 and then 80, so the second item is taken.
StoneGeneratorItem* StoneGenerator::findByRandom(int r, const ItemRefs& candidates) {
  long total = 0;
  for (StoneGeneratorItem* item : candidates) {
    total += item->config()->percent;
    if (total >= r) return item;
  }
  Cc::error("findByRandom error");
  // Reached when the list is empty or r exceeds the whole sum; the last item stands in, or null if
  // there is none.
  return candidates.empty() ? nullptr : candidates.back();
}

bool StoneGenerator::hasPeriodical(const ItemRefs& candidates) {
  for (const StoneGeneratorItem* item : candidates)
    if (item->config()->isPeriod) return true;
  return false;
}

// A quick test that may say yes for a minimum already met. A no is what callers rely on to skip
// the real search.
bool StoneGenerator::mayLackMinimum(const ItemRefs& candidates) {
  for (const StoneGeneratorItem* item : candidates) {
    const StoneGeneratorItemConfig& c = *item->config();
    // A camera's own figures may set a minimum the item's lacks.
    if (c.minimum >= 1 || c.minMaxOnCameras) return true;
  }
  return false;
}

StoneGeneratorItem* StoneGenerator::getItemWithUnresolvedMinimum(const ItemRefs* candidates, int x, int y) {
  if (!candidates) return nullptr;
  _minimumScratch.clear();
  // Collected from back to front. The order feeds the shuffle, so changing it would change which
  // item a given seed picks. A single find is returned without a draw.
  for (auto it = candidates->rbegin(); it != candidates->rend(); ++it) {
    if ((*it)->isMinimumUnresolved(x, y, true)) _minimumScratch.push_back(*it);
  }
  if (_minimumScratch.empty()) return nullptr;
  if (_minimumScratch.size() >= 2) ArrayUtils::shuffleArray(_minimumScratch, _random);
  return _minimumScratch.back();
}

bool StoneGenerator::needCreateUnique() {
  if (_builderDo && _builderDo->easeUnique) return true;
  if (!_ease) return true;
  // Counts the move about to be made. With sm 5, three moves made give 4 < 5 and unique stones are
  // still wanted; four give 5 < 5 and they are not.
  return (_counter ? _counter->getValue(LevelCounter::MOVE_COUNT) : 0) + 1 < _ease->sm;
}

// Gives every pattern number a regular kind of its own and remembers it until initialize clears
// the table. When all kinds are taken the answer is null and nothing is stored, so a later call
// tries again.
const StoneType* StoneGenerator::getPatternStoneType(int pattern) {
  updateStoneItemsList(true, true);
  auto stored = _patterns.find(pattern);
  if (stored != _patterns.end()) return stored->second;
  ItemRefs candidates;
  for (const auto& item : _stoneItems) {
    const StoneType* type = item->config()->stoneType;
    if (!StoneType::isRegular(type)) continue;
    bool taken = false;
    for (const auto& [number, kind] : _patterns) taken = taken || kind == type;
    if (!taken) candidates.push_back(item.get());
  }
  if (candidates.empty()) return nullptr;
  StoneGeneratorItem* item = randomStoneType(candidates);
  if (!item) return nullptr;
  _patterns[pattern] = item->config()->stoneType;
  return item->config()->stoneType;
}

// Null means either that the cell has no special group or that none of its items has displayArt.
// The stones are made as fakes without a period update, except that items with random kinds supply
// their own list of thumbnails.
std::shared_ptr<StoneGenerator::StoneList> StoneGenerator::getSpecialArrowThumbnailStones(int x, int y) {
  Group* special = getSpecialCellGeneratorGroup(x, y, false);
  if (!special) return nullptr;
  std::shared_ptr<StoneList> result;
  for (const auto& item : special->stoneGeneratorItems()) {
    if (!item->config()->displayArt) continue;
    if (!result) result = std::make_shared<StoneList>();
    if (item->config()->isRandomStoneTypes) {
      if (std::shared_ptr<StoneList> thumbs = item->createRandomColoredGameStonesForThumbs())
        result->insert(result->end(), thumbs->begin(), thumbs->end());
    } else {
      result->push_back(createStone(*item, x, y, false, true));
    }
  }
  return result;
}

void StoneGenerator::climbUpdatePeriodCounter(int x, int y) {
  if (!_stoneItemsCommon) return;
  // Looked up, not made: a group the level gave no climbing items would be
  // an empty one, made in the move that first asks.
  Group* climb = getCommonItemsGroup(x, y, _field ? _field->currentCamera().get() : nullptr)
                     .findSubGroup(Group::SUBGROUP_CLIMB);
  if (!climb) return;
  for (StoneGeneratorItem* item : climb->getItemsFiltered(false, false, false, true, x, y)) {
    // Items with a global period are left out here, because getClimb advances them when it creates
    // their stone.
    if (!item->config()->isGlobalPeriod) item->updatePeriodCounter();
  }
}

StoneGenerator::StonePtr StoneGenerator::getClimb(int x, int y) {
  if (!_stoneItemsCommon) return nullptr;
  // Looked up, not made, as in climbUpdatePeriodCounter.
  Group* climb = getCommonItemsGroup(x, y, _field ? _field->currentCamera().get() : nullptr)
                     .findSubGroup(Group::SUBGROUP_CLIMB);
  if (!climb) return nullptr;
  // No draw takes place: the first item that passes wins, so list order is priority. An item
  // passes if it is not periodical, if isPeriodical(true) holds, or if its minimum is outstanding,
  // asked with -1,-1 in place of the cell.
  for (StoneGeneratorItem* item : climb->getItemsFiltered(true, true, true, true, x, y)) {
    if (!item->isPeriodical(false) || item->isPeriodical(true) || item->isMinimumUnresolved(-1, -1, true))
      return createStone(*item, x, y, item->config()->isGlobalPeriod, false);
  }
  return nullptr;
}

// Groups are asked in the order common, special, camera, and the first to accept the stone ends
// the search, so one stone is counted in one group only. EMPTY stones are ignored.
void StoneGenerator::increaseAvailableCounters(GameStone* stone) {
  if (!stone || stone->stoneType() == StoneType::EMPTY || !_stoneItemsCommon) return;
  if (_stoneItemsCommon->increaseAvailableCounters(stone)) return;
  for (const GroupPtr& group : _stoneItemsSpecialArr) {
    if (group->increaseAvailableCounters(stone)) return;
  }
  for (const auto& camera : _stoneItemsCommonForCameras) {
    if (camera->group->increaseAvailableCounters(stone)) return;
  }
}

// Must ask the groups in the same order as increaseAvailableCounters, or a stone could be taken
// off a different group from the one that counted it.
void StoneGenerator::decreaseAvailableCounters(GameStone* stone) {
  if (!stone || stone->stoneType() == StoneType::EMPTY || !_stoneItemsCommon) return;
  if (_stoneItemsCommon->decreaseAvailableCounters(stone)) return;
  for (const GroupPtr& group : _stoneItemsSpecialArr) {
    if (group->decreaseAvailableCounters(stone)) return;
  }
  for (const auto& camera : _stoneItemsCommonForCameras) {
    if (camera->group->decreaseAvailableCounters(stone)) return;
  }
}

// Follows the search order of the two counter methods, so a collected stone advances the period in
// the first group that accepts it.
void StoneGenerator::updateCollectPeriod(GameStone* stone) {
  if (!stone || stone->stoneType() == StoneType::EMPTY || !_stoneItemsCommon) return;
  if (_stoneItemsCommon->updateCollectPeriod(stone)) return;
  for (const GroupPtr& group : _stoneItemsSpecialArr) {
    if (group->updateCollectPeriod(stone)) return;
  }
  for (const auto& camera : _stoneItemsCommonForCameras) {
    if (camera->group->updateCollectPeriod(stone)) return;
  }
}

StoneGenerator::TypeList StoneGenerator::getCommonStoneTypes(int x, int y) {
  TypeList result;
  if (!_stoneItemsCommon) return result;
  Group& group = getCommonItemsGroup(x, y, _field ? _field->currentCamera().get() : nullptr);
  for (const auto& item : group.stoneGeneratorItems()) {
    // The kind is read from a fake stone and not from the config, so it is the kind an actual
    // stone would carry. Kinds offered by several items appear several times, and the shuffle
    // below uses up random draws.
    StonePtr fake = createStone(*item, x, y, false, true);
    if (StoneType::isRegular(fake->stoneType()) && fake->effect() == StoneEffect::NONE)
      result.push_back(fake->stoneType());
  }
  ArrayUtils::shuffleArray(result, _random);
  return result;
}

// Looks for a group whose camera position equals the given camera's exactly. A missing camera, a
// cell outside the active area or no match leads to the common group, which callers must know to
// exist.
Group& StoneGenerator::getCommonItemsGroup(int x, int y, const camera::CameraItem* camera) {
  const selector::Area* active = _field ? _field->activeArea().get() : nullptr;
  if (!camera || _stoneItemsCommonForCameras.empty() || !active || !active->contains(x, y)) return *_stoneItemsCommon;
  for (const auto& group : _stoneItemsCommonForCameras) {
    if (group->cameraPosX == camera->posX() && group->cameraPosY == camera->posY()) return *group->group;
  }
  return *_stoneItemsCommon;
}

// Goes by which camera view contains the cell and not by the current camera, so cells outside the
// present view find their group too. Where views overlap, the first group in the list wins.
Group& StoneGenerator::getCommonItemsGroupForStartPos(int x, int y) {
  if (_cameraController) {
    for (const auto& group : _stoneItemsCommonForCameras) {
      if (_cameraController->checkInsideCamera(x, y, group->cameraPosX, group->cameraPosY)) return *group->group;
    }
  }
  return *_stoneItemsCommon;
}

bool StoneGenerator::checkRuneIsPending(int x, int y) {
  auto pending = [](Group& group) {
    return !group.getSubGroup(Group::SUBGROUP_RUNES).getItemsFiltered(true, true, false, false, 0, 0).empty();
  };
  // A special group answers alone, even with no. Other cells look at the common group and then at
  // each camera group whose view contains them.
  if (Group* special = getSpecialCellGeneratorGroup(x, y, false)) return pending(*special);
  if (_stoneItemsCommon && pending(*_stoneItemsCommon)) return true;
  if (_cameraController) {
    for (const auto& group : _stoneItemsCommonForCameras) {
      if (_cameraController->checkInsideCamera(x, y, group->cameraPosX, group->cameraPosY) && pending(*group->group))
        return true;
    }
  }
  return false;
}

// The x and y recorded are where the stone was generated, which need not be where it ends up.
// nextUniqueStone later reads them back to find the stone's special group.
StoneGenerator::StonePtr StoneGenerator::createStone(StoneGeneratorItem& item, int x, int y, bool updatePeriod,
                                                     bool isFake) {
  StonePtr stone = item.createStone(updatePeriod, isFake);
  stone->setGeneratorPositon(x, y);
  return stone;
}

// Tells the injector which members to fill and with which types. Each injected member appears both
// in the JSON and in a field call, so a renamed or added one has to be changed in both places.
INJECT_CLASS(StoneGenerator, "com.tramlo.vantrel.game.stoneGenerators.StoneGenerator", nullptr,
    R"({"vars":[)"
    R"({"name":"_builderDo","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.FieldBuilderDO"},)"
    R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_counter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
    R"({"name":"_stonesCounter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.StoneCounter"},)"
    R"({"name":"_cameraController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.camera.CameraController"},)"
    R"({"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
    R"({"name":"_flowerController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.FlowerController"},)"
    R"({"name":"_injector","metadata":[{"name":"I","value":[]}],"type":"mvc.framework.api.IInjector"}]})")
    .ctor<>()
    .field("_builderDo", &StoneGenerator::_builderDo)
    .field("_field", &StoneGenerator::_field)
    .field("_counter", &StoneGenerator::_counter)
    .field("_stonesCounter", &StoneGenerator::_stonesCounter)
    .field("_cameraController", &StoneGenerator::_cameraController)
    .field("_random", &StoneGenerator::_random)
    .field("_flowerController", &StoneGenerator::_flowerController)
    .field("_injector", &StoneGenerator::_injector);

}  // namespace vantrel::game::stoneGenerators
