/*
 * Keeps an ordered list of generator items with nested sub-groups and selects those that may be
 * placed at the start, by falling or in a unique pass. Items enter through addItem, which fills
 * the owning list and the raw list in step and keeps counts, some of them up the parent chain.
 * Those counts let stone offers and fall queries skip walking items when none could answer.
 * onStoneItemChosen records the run of equal choices that the fall query reads to bar an item. The
 * three candidate queries share one cache, so a result holds only until the next query.
 */
#include "vantrel/game/stoneGenerators/StoneGeneratorGroup.h"

#include <cstdio>
#include <cstdlib>

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stoneGenerators/IGeneratorFilter.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorItem.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorItemConfig.h"

namespace vantrel::game::stoneGenerators {

// The group only stores the counters and passes them to the sub-groups it makes.
StoneGeneratorGroup::StoneGeneratorGroup(std::string groupID, LevelCounter* levelCounter, StoneCounter* stoneCounter)
    : _groupID(std::move(groupID)), _levelCounter(levelCounter), _stoneCounter(stoneCounter) {}

StoneGeneratorGroup::~StoneGeneratorGroup() = default;

namespace {
// The items that count the stones collected for their period.
bool collectsForPeriod(const StoneGeneratorItemConfig& c) { return c.isPeriod && c.isCollectPeriod && c.period > 0; }
}  // namespace

// The item and its config must not be null. The counts are taken from the config as it stands now,
// so a later change to those config fields would not reach them.
StoneGeneratorGroup& StoneGeneratorGroup::addItem(ItemPtr item) {
  const StoneGeneratorItemConfig& c = *item->config();
  // Raises the counts here and in each ancestor. An item held by a group and also by its sub-group
  // counts twice in the group (once for each adding) and once in the sub-group; only zero or not
  // zero is ever asked.
  for (StoneGeneratorGroup* group = this; group; group = group->_parent) {
    if (c.count >= 1) ++group->_countedItems;
    if (collectsForPeriod(c)) ++group->_collectPeriodItems;
  }
  // These three counts cover own items alone and do not climb to the parent.
  if (c.stoneType && StoneType::isRune(c.stoneType)) ++_ownRunes;
  if (c.minimum >= 1 || c.minMaxOnCameras) ++_ownMinimums;
  if (c.isPeriod) ++_ownPeriodicals;
  // The new item may end a plain fall, so the kept answer is dropped and fallsPlainly works it out
  // again.
  _plainFall = -1;
  // Must come before the move below, which leaves item null. Both lists grow together, so a place
  // in one is the same place in the other.
  _ownRefs.push_back(item.get());
  _stoneGeneratorItems.push_back(std::move(item));
  // The start's list holds at most every item: its room grows with theirs,
  // while the level is set up, not in the first spawn that asks.
  if (_avaliableItemsCache.capacity() < _stoneGeneratorItems.capacity())
    _avaliableItemsCache.reserve(_stoneGeneratorItems.capacity());
  return *this;
}

StoneGeneratorGroup& StoneGeneratorGroup::addItemsFromGroup(const StoneGeneratorGroup& other) {
  // Copied first: the other group may be this one.
  ItemList items = other._stoneGeneratorItems;
  // Goes through addItem so that the counts and the raw list follow. Sub-groups of the other group
  // are not taken over. A group of two items added to itself ends with four entries.
  for (ItemPtr& item : items) addItem(std::move(item));
  return *this;
}

// The returned reference stays good when more sub-groups are created: the vector may move its
// pairs, but each group lives in its own allocation.
StoneGeneratorGroup& StoneGeneratorGroup::getSubGroup(std::string_view name) {
  for (auto& [groupName, group] : _subGroups) {
    if (groupName == name) return *group;
  }
  _subGroups.emplace_back(std::string(name), std::make_shared<StoneGeneratorGroup>(std::string(name), _levelCounter,
                                                                                    _stoneCounter));
  StoneGeneratorGroup& group = *_subGroups.back().second;
  // Set before the group can receive an item, because addItem climbs this link to count in the
  // ancestors.
  group._parent = this;
  return group;
}

StoneGeneratorGroup* StoneGeneratorGroup::findSubGroup(std::string_view name) const {
  for (const auto& [groupName, group] : _subGroups)
    if (groupName == name) return group.get();
  return nullptr;
}

// The sub-group shares the item objects with this group, so state changed through one is seen
// through the other. An existing sub-group is not emptied first: a second call with the same name
// appends the matches again.
StoneGeneratorGroup& StoneGeneratorGroup::createSubGroup(std::string_view name, IGeneratorFilter& filter) {
  StoneGeneratorGroup& group = getSubGroup(name);
  ItemList items = _stoneGeneratorItems;
  for (ItemPtr& item : items) {
    if (filter.check(*item)) group.addItem(item);
  }
  return group;
}

// Reaches own items only and does not descend into the sub-groups.
void StoneGeneratorGroup::resetLevelSessionAvailable() {
  for (const ItemPtr& item : _stoneGeneratorItems) item->resetLevelSessionAvailable();
}

StoneGeneratorGroup::ItemRefs& StoneGeneratorGroup::getAvailableStoneTypesForStart(bool onlyRegulars,
                                                                                   const StoneEffect* currentEffect,
                                                                                   int x, int y) {
  _avaliableItemsCache.clear();
  for (const ItemPtr& item : _stoneGeneratorItems) {
    if (item->isAvailableForStart(onlyRegulars, currentEffect, x, y)) _avaliableItemsCache.push_back(item.get());
  }
  return _avaliableItemsCache;
}

StoneGeneratorGroup::ItemRefs& StoneGeneratorGroup::getAvailableStoneTypesForFall(bool allowRunes,
                                                                                  bool ignoreAllRestrictions, int x,
                                                                                  int y) {
  // Every spawn asks: the list is written in place (it holds at most every
  // item), and the item chosen too often in a row is told once.
  const std::size_t count = _stoneGeneratorItems.size();
  // Sized for the worst case so that the loop can write by index without growth checks; the resize
  // at the end cuts it to the items taken.
  _avaliableItemsCache.resize(count);
  StoneGeneratorItem** out = _avaliableItemsCache.data();
  std::size_t taken = 0;
  // After five choices in a row the item is left out of the next fall, and stays barred until
  // another item is chosen and restarts the run at 1. A lone item is not barred, since that would
  // leave nothing to drop.
  const StoneGeneratorItem* barred =
      count > 1 && _lastChosenStoneItemCounter >= STONE_ITEM_INAROW_LIMIT ? _lastChosenStoneItem : nullptr;
  for (const ItemPtr& held : _stoneGeneratorItems) {
    StoneGeneratorItem* item = held.get();
    // Ignoring restrictions also lifts the bar on repeated items, so the result is the whole own
    // list.
    if (ignoreAllRestrictions) {
      out[taken++] = item;
      continue;
    }
#ifdef M3_SPAWN_CHECK
    if ((item != barred) != isNotTooOftenGenerated(item)) {
      std::fprintf(stderr, "spawn: the item barred in a row differs from the rule's\n");
      std::abort();
    }
#endif
    if (item == barred) continue;
#ifdef M3_SPAWN_CHECK
    // The item compares its kept answer with its config's.
    const bool available = item->isAvailableForFall(allowRunes, x, y);
#else
    // For an item that falls freely only the rune question remains, which saves the full check
    // with its cell coordinates.
    const bool available =
        item->fallsFreely() ? allowRunes || !item->isRune() : item->isAvailableForFall(allowRunes, x, y);
#endif
    if (available) out[taken++] = item;
  }
  _avaliableItemsCache.resize(taken);
  return _avaliableItemsCache;
}

StoneGeneratorGroup::ItemRefs& StoneGeneratorGroup::getAvailableStoneTypesForUnique(bool onlyRegulars,
                                                                                    const StoneEffect* currentEffect,
                                                                                    int x, int y) {
  _avaliableItemsCache.clear();
  for (const ItemPtr& item : _stoneGeneratorItems) {
    // An item has to pass the start's rules and its own fall-start check as well.
    if (item->isAvailableForStart(onlyRegulars, currentEffect, x, y) && item->checkFallStart())
      _avaliableItemsCache.push_back(item.get());
  }
  return _avaliableItemsCache;
}

// Appends without clearing, so the caller empties the result if it wants only this scan. The list
// and the result must be different vectors, since growing the one being walked would break the
// loop.
StoneGeneratorGroup::ItemRefs& StoneGeneratorGroup::getPeriodicalStoneItems(const ItemRefs* list, ItemRefs& result) {
  const ItemRefs& scan = list ? *list : ownRefs();
  for (StoneGeneratorItem* item : scan) {
    if (item->isPeriodical(true)) result.push_back(item);
  }
  return result;
}

// Asks isPeriodical with the opposite flag from getPeriodicalStoneItems, so the two results need
// not split a list exactly between them.
StoneGeneratorGroup::ItemRefs& StoneGeneratorGroup::getNonPeriodicalStoneItems(const ItemRefs* list,
                                                                               ItemRefs& result) {
  const ItemRefs& scan = list ? *list : ownRefs();
  for (StoneGeneratorItem* item : scan) {
    if (!item->isPeriodical(false)) result.push_back(item);
  }
  return result;
}

// Descends depth first and does not remove duplicates: an item held by a sub-group and by this
// group appears twice if it passes the filter.
void StoneGeneratorGroup::collectFiltered(bool filterFieldMax, bool filterLevelCount, bool filterStartFall,
                                          bool checkCamera, int x, int y, ItemRefs& result) {
  for (auto& [name, group] : _subGroups)
    group->collectFiltered(filterFieldMax, filterLevelCount, filterStartFall, checkCamera, x, y, result);
  for (const ItemPtr& item : _stoneGeneratorItems) {
    if (item->isItemMatchesFilter(filterFieldMax, filterLevelCount, filterStartFall, checkCamera, x, y))
      result.push_back(item.get());
  }
}

// Answers a list of its own, not the shared cache, so it outlasts later queries.
StoneGeneratorGroup::ItemRefs StoneGeneratorGroup::getItemsFiltered(bool filterFieldMax, bool filterLevelCount,
                                                                    bool filterStartFall, bool checkCamera, int x,
                                                                    int y) {
  ItemRefs result;
  collectFiltered(filterFieldMax, filterLevelCount, filterStartFall, checkCamera, x, y, result);
  return result;
}

// Stops at the first item that accepts the stone, sub-groups before own items, so one offer is
// taken by at most one item. The callable may change the item it accepts for, which makes this
// order matter.
template <class F>
bool StoneGeneratorGroup::offer(GameStone* stone, F&& fit) {
  for (auto& [name, group] : _subGroups) {
    if (group->offer(stone, fit)) return true;
  }
  for (const ItemPtr& item : _stoneGeneratorItems) {
    if (fit(*item)) return true;
  }
  return false;
}

// Reads the configs as they are now, where hasCountedItems relies on what addItem saw; comparing
// the two reveals a count that has drifted.
bool StoneGeneratorGroup::countedByWalk() const {
  for (const ItemPtr& item : _stoneGeneratorItems)
    if (item->config()->count >= 1) return true;
  for (const auto& [name, group] : _subGroups)
    if (group->countedByWalk()) return true;
  return false;
}

bool StoneGeneratorGroup::collectsByWalk() const {
  for (const ItemPtr& item : _stoneGeneratorItems)
    if (collectsForPeriod(*item->config())) return true;
  for (const auto& [name, group] : _subGroups)
    if (group->collectsByWalk()) return true;
  return false;
}

namespace {
#ifdef M3_COLLECT_PERIOD_CHECK
// Ends the process on a mismatch, because a wrong zero would silently keep stones from the items
// that count them.
void checkCounted(bool kept, bool walked, const std::string& group) {
  if (kept == walked) return;
  std::fprintf(stderr, "generator group %s: its kept count of counted items differs from its items\n", group.c_str());
  std::abort();
}
#endif
}  // namespace

// Without a counted item no item fits (each needs a count first).
bool StoneGeneratorGroup::increaseAvailableCounters(GameStone* stone) {
#ifdef M3_COLLECT_PERIOD_CHECK
  checkCounted(hasCountedItems(), countedByWalk(), _groupID);
#endif
  if (!hasCountedItems()) return false;
  return offer(stone, [stone](StoneGeneratorItem& item) { return item.increaseAvailableIfFit(stone); });
}

bool StoneGeneratorGroup::decreaseAvailableCounters(GameStone* stone) {
#ifdef M3_COLLECT_PERIOD_CHECK
  checkCounted(hasCountedItems(), countedByWalk(), _groupID);
#endif
  // Skips the walk on the same condition as the increase, so both counters always consult the same
  // groups.
  if (!hasCountedItems()) return false;
  return offer(stone, [stone](StoneGeneratorItem& item) { return item.decreaseAvailableIfFit(stone); });
}

// Every exploded stone is offered; most levels have no item that collects.
bool StoneGeneratorGroup::updateCollectPeriod(GameStone* stone) {
  // Named once because the check build also offers the stone where the normal build returns early,
  // to prove that no item would have taken it.
  const auto fit = [stone](StoneGeneratorItem& item) { return item.updateCollectPeriodIfFit(stone); };
  if (!hasCollectPeriodItems()) {
#ifdef M3_COLLECT_PERIOD_CHECK
    if (offer(stone, fit)) {
      std::fprintf(stderr, "a generator item collects for its period in a group counted without one\n");
      std::abort();
    }
#endif
    return false;
  }
  return offer(stone, fit);
}

// Must give the same answer as the barred pointer in getAvailableStoneTypesForFall; the check
// build compares them for each item.
bool StoneGeneratorGroup::isNotTooOftenGenerated(const StoneGeneratorItem* item) const {
  return _stoneGeneratorItems.size() <= 1 || item != _lastChosenStoneItem ||
         _lastChosenStoneItemCounter < STONE_ITEM_INAROW_LIMIT;
}

bool StoneGeneratorGroup::plainByWalk() const {
  // The counts settle most refusals without touching an item; the loop then looks for one that
  // does not fall freely.
  if (_ownRunes != 0 || _ownMinimums != 0 || _ownPeriodicals != 0) return false;
  for (const StoneGeneratorItem* item : _ownRefs)
    if (!item->fallsFreely() || item->isRune()) return false;
  return true;
}

bool StoneGeneratorGroup::plainFallAsked() {
  // Stored as 1 or 0, so that fallsPlainly reads it directly until addItem sets it back to -1. The
  // answer therefore relies on fallsFreely and isRune staying the same for items already added.
  _plainFall = plainByWalk() ? 1 : 0;
  return _plainFall == 1;
}

// Finds the first place of the last chosen item. With three items and the second one barred it
// gives 1; if the item is not in this group it gives 3, the same value barredPlace uses for none.
std::size_t StoneGeneratorGroup::barredFound() const {
  const std::size_t count = _ownRefs.size();
  for (std::size_t i = 0; i < count; ++i)
    if (_ownRefs[i] == _lastChosenStoneItem) return i;
  return count;
}

}  // namespace vantrel::game::stoneGenerators
