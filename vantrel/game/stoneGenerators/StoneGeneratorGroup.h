#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {
class GameStone;
class LevelCounter;
class StoneCounter;
class StoneEffect;
}  // namespace vantrel::game

namespace vantrel::game::stoneGenerators {

class IGeneratorFilter;
class StoneGeneratorItem;

// An ordered list of items (balance order) with named sub-groups that refer
// to some of them, and a memory of the last falling choice so that one item
// is not chosen too many times in a row.
class StoneGeneratorGroup final : public foundation::Object {
 public:
  using ItemPtr = std::shared_ptr<StoneGeneratorItem>;
  using ItemList = std::vector<ItemPtr>;
  // Selections that end before the group changes.
  using ItemRefs = std::vector<StoneGeneratorItem*>;
  using GroupPtr = std::shared_ptr<StoneGeneratorGroup>;

  static constexpr int STONE_ITEM_INAROW_LIMIT = 5;
  static constexpr const char* GROUP_COMMON = "common";
  static constexpr const char* GROUP_SPECIAL = "special";
  static constexpr const char* GROUP_CAMERA = "camera";
  static constexpr const char* SUBGROUP_RUNES = "runes";
  // Spelt so in the level's data.
  static constexpr const char* SUBGROUP_REGULARS = "requlars";
  static constexpr const char* SUBGROUP_BONUS = "bonus";
  static constexpr const char* SUBGROUP_CLIMB = "climb";

  // The counters are the level's and outlive the group.
  StoneGeneratorGroup(std::string groupID, LevelCounter* levelCounter, StoneCounter* stoneCounter);
  ~StoneGeneratorGroup() override;

  virtual const std::string& groupID() const { return _groupID; }
  virtual const ItemList& stoneGeneratorItems() const { return _stoneGeneratorItems; }
  virtual StoneGeneratorGroup& addItem(ItemPtr item);
  virtual StoneGeneratorGroup& addItemsFromGroup(const StoneGeneratorGroup& other);
  // Created empty on first request; never null.
  virtual StoneGeneratorGroup& getSubGroup(std::string_view name);
  // The sub-group of that name, or none: for a reader to whom a missing group
  // is an empty one, and who should not make it.
  StoneGeneratorGroup* findSubGroup(std::string_view name) const;
  virtual StoneGeneratorGroup& createSubGroup(std::string_view name, IGeneratorFilter& filter);
  virtual void resetLevelSessionAvailable();
  // The three candidate queries answer the group's one reused list.
  virtual ItemRefs& getAvailableStoneTypesForStart(bool onlyRegulars, const StoneEffect* currentEffect, int x, int y);
  virtual ItemRefs& getAvailableStoneTypesForFall(bool allowRunes, bool ignoreAllRestrictions, int x = 0, int y = 0);
  virtual ItemRefs& getAvailableStoneTypesForUnique(bool onlyRegulars, const StoneEffect* currentEffect, int x,
                                                    int y);
  // Scan `list` (the own list when null) and append to `result`.
  virtual ItemRefs& getPeriodicalStoneItems(const ItemRefs* list, ItemRefs& result);
  virtual ItemRefs& getNonPeriodicalStoneItems(const ItemRefs* list, ItemRefs& result);
  // Sub-groups' items first, then own items.
  virtual ItemRefs getItemsFiltered(bool filterFieldMax, bool filterLevelCount, bool filterStartFall,
                                    bool checkCamera, int x, int y);
  virtual bool increaseAvailableCounters(GameStone* stone);
  virtual bool decreaseAvailableCounters(GameStone* stone);
  virtual bool updateCollectPeriod(GameStone* stone);
  // Inline: every spawn tells its choice.
  virtual void onStoneItemChosen(StoneGeneratorItem* item) {
    if (item == _lastChosenStoneItem) {
      ++_lastChosenStoneItemCounter;
    } else {
      _lastChosenStoneItem = item;
      _lastChosenStoneItemCounter = 1;
    }
  }

  bool isNotTooOftenGenerated(const StoneGeneratorItem* item) const;
  // Whether an item here or in a sub-group is limited by a count: only then
  // may the available counters take an offered stone.
  bool countsAvailable() const { return hasCountedItems(); }
  // countsAvailable's answer by a walk of the items, for the test build's
  // checks.
  bool countedByWalk() const;
  // Whether an item here or in a sub-group collects for its period: only
  // then may updateCollectPeriod take an exploded stone. ByWalk walks the
  // items instead of reading the kept count.
  bool collectsPeriod() const { return hasCollectPeriodItems(); }
  bool collectsByWalk() const;
  const ItemRefs& ownRefs() const { return _ownRefs; }
  // Whether any own item is a rune, has a minimum to meet (its own or a
  // camera's), or drops by period: a fall asks for each, and most groups
  // have none.
  bool hasOwnRunes() const { return _ownRunes != 0; }
  bool hasOwnMinimums() const { return _ownMinimums != 0; }
  bool hasOwnPeriodicals() const { return _ownPeriodicals != 0; }
  // Whether every own item falls freely and none is a rune, has a minimum or
  // drops by period: a fall without runes then takes every own item but the
  // one barred in a row, in their order. Kept until an item is added.
  // Inline: every spawn asks.
  bool fallsPlainly() { return _plainFall >= 0 ? _plainFall == 1 : plainFallAsked(); }
  // fallsPlainly's answer by a walk of the items, for the test build's check.
  bool plainByWalk() const;
  // The own place of the item barred for coming too often in a row, or the
  // item count when none is.
  std::size_t barredPlace() const {
    // As getAvailableStoneTypesForFall bars.
    if (_lastChosenStoneItemCounter < STONE_ITEM_INAROW_LIMIT || _ownRefs.size() <= 1 || !_lastChosenStoneItem)
      return _ownRefs.size();
    return barredFound();
  }

 private:
  template <class F>
  bool offer(GameStone* stone, F&& fit);
  void collectFiltered(bool filterFieldMax, bool filterLevelCount, bool filterStartFall, bool checkCamera, int x,
                       int y, ItemRefs& result);

  std::string _groupID;
  ItemList _stoneGeneratorItems;
  // In creation order.
  std::vector<std::pair<std::string, GroupPtr>> _subGroups;
  LevelCounter* _levelCounter;
  StoneCounter* _stoneCounter;
  ItemRefs _avaliableItemsCache;
  ItemRefs _ownRefs;
  StoneGeneratorItem* _lastChosenStoneItem = nullptr;
  int _lastChosenStoneItemCounter = 0;

  // Items limited by a count (config count of 1 or more) in this group or
  // its sub-groups: only those take part in the available counters, which
  // every placed stone offers to the groups. An item added to a sub-group
  // is counted up its chain of parents, so that the answer is one read.
  bool hasCountedItems() const { return _countedItems != 0; }
  int _countedItems = 0;
  // Items that collect for their period (see StoneGeneratorItem's
  // updateCollectPeriodIfFit), in this group or its sub-groups.
  bool hasCollectPeriodItems() const { return _collectPeriodItems != 0; }
  int _collectPeriodItems = 0;
  // The group whose getSubGroup made this one; it outlives it.
  StoneGeneratorGroup* _parent = nullptr;
  int _ownRunes = 0;
  int _ownMinimums = 0;
  int _ownPeriodicals = 0;
  // fallsPlainly's answer: -1 not asked since the last item came.
  signed char _plainFall = -1;
  bool plainFallAsked();
  std::size_t barredFound() const;
};

using StoneGeneratorGroupPtr = std::shared_ptr<StoneGeneratorGroup>;

}  // namespace vantrel::game::stoneGenerators
