#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/stoneGenerators/IStoneGenerator.h"

namespace inject {
class Injector;
}
namespace vantrel {
class FieldBuilderDO;
}
namespace vantrel::dataSourcesObjs {
class ParsedStoneDataSource;
}
namespace vantrel::domain {
class EaseData;
}
namespace vantrel::game {
class Combination;
class GameCell;
class GameField;
class GameStone;
class LevelCounter;
class StoneCounter;
class StoneEffect;
class StoneType;
}  // namespace vantrel::game
namespace vantrel::game::camera {
class CameraController;
class CameraItem;
}  // namespace vantrel::game::camera
namespace vantrel::game::controllers {
class ActiveFlowerCount;
class FlowerController;
}
namespace vantrel::game::generators {
class RandomGenerator;
}
namespace vantrel::game::selector {
class IStoneSelector;
}
namespace vantrel::game::stonesComponents {
class DropData;
}

namespace vantrel::game::stoneGenerators {

class StoneGeneratorAreaFilter;
class StoneGeneratorGroup;
class StoneGeneratorGroupsForCameras;
class StoneGeneratorItem;

// The level's source of new stones: start, falling, shuffle, unique, rune
// and climber stones and the kinds of planted combinations and pattern
// numbers, chosen from the balance's item groups. Picks of kinds draw from
// the stone stream, shuffles and other choices from the game stream; which
// draw comes from which stream is part of the replay.
class StoneGenerator : public foundation::Object, public IStoneGenerator {
 public:
  using StonePtr = std::shared_ptr<GameStone>;
  using StoneList = std::vector<StonePtr>;
  using ItemRefs = std::vector<StoneGeneratorItem*>;
  using FlowerList = std::vector<std::shared_ptr<controllers::ActiveFlowerCount>>;
  using TypeList = std::vector<const StoneType*>;
  using EntryList = std::vector<std::shared_ptr<dataSourcesObjs::ParsedStoneDataSource>>;
  using EasePtr = std::shared_ptr<domain::EaseData>;
  using EaseList = std::vector<EasePtr>;
  using GroupPtr = std::shared_ptr<StoneGeneratorGroup>;
  using CameraGroupList = std::vector<std::shared_ptr<StoneGeneratorGroupsForCameras>>;

  StoneGenerator();
  ~StoneGenerator() override;

  void dispose() override;
  // Re-derives every quota from the board.
  void reset() override;
  // Seeds the stone stream (the balance's own seed when it has one, else
  // `seed`) and builds the groups. The board's cells must exist.
  virtual void initialize(std::int32_t seed);
  virtual void commonDropInit();
  virtual void specialDropInit();
  virtual void cameraDropInit();
  virtual void initializeStoneItemsGroupWithRawBalanceData(StoneGeneratorGroup& group, const EntryList& entries);
  // Null outside the board; a cell without a drop component gets one.
  virtual StoneGeneratorGroup* getSpecialCellGeneratorGroup(int x, int y, bool createIfNotExists);
  virtual void updateStoneItemsList(bool includeCommonDrops, bool includeSpecialDrops);
  virtual void setBalance();
  virtual void startBonusState();
  // Ease (StoneGeneratorEase.cpp). Applies the ease in force now, or when
  // flower colours call for it.
  virtual void updateEase(bool immediately);
  // Every weight back to its constant, then the ease's two slots reweighted.
  // A flower slot takes the colours in flowerTypes, most petals first, and
  // takes them out of the list.
  virtual void addPercentsEase(FlowerList* flowerTypes);
  // Taken out of the kinds not yet in a slot; empty when none is left.
  virtual ItemRefs getRandomRegularItems();
  virtual ItemRefs getRandomTypedItems(const StoneType* kind);
  virtual bool existsFlowerTypes(int slot, const FlowerList* flowerTypes);
  virtual bool existsEase(StoneGeneratorItem* item);
  virtual void addType(int slot, FlowerList* flowerTypes);
  virtual void addFromRegularsGenegatorItems(int slot, const StoneType* kind);
  virtual void addItem(int slot, StoneGeneratorItem* item);
  // Also remembered as the current ease; null for no list.
  virtual EasePtr getEase(EaseList& eases, int loseStreak, bool allowSimplification, int indexByBoosters);
  virtual void makeEasier(EaseList& eases, int loseStreak, bool allowSimplification, int indexByBoosters);
  virtual int getIndexByBooster(EaseList& eases);
  // Null when no kind fits.
  virtual const StoneType* getStoneTypeForCombination(Combination& combination, bool force);
  // An EMPTY stone when nothing may fall.
  virtual StonePtr nextFallStone(int x, int y, bool ignoreAllRestrictions, bool updatePeriod);
  // The generator's reused list; repeats possible.
  virtual const TypeList& getCurrentRegularsDropList(GameCell* cell);
  virtual StonePtr nextFallStoneRandom(int x, int y);
  virtual bool checkAllowRunes(const ItemRefs& items, int x, int y);
  virtual bool checkHasRune(const ItemRefs& items);
  virtual bool isSourceMovable(GameCell* cell);
  // Null when the regulars give no item.
  virtual StonePtr nextShuffleStone(int x, int y);
  // Null when no kind suits the destination.
  virtual StonePtr nextUniqueStone(int x, int y, GameStone& stoneDestination);
  // Null when no item may be a start stone.
  virtual StonePtr nextStoneStart(int x, int y, const StoneEffect* currentEffect);
  // A rune stone at (0, 0), or null.
  virtual StonePtr forceGetRune(bool firstRune, bool chest);
  // Whether a rune could be given; makes one only without onlyCheckExist.
  virtual bool forceGetRune(bool firstRune, bool chest, bool onlyCheckExist);
  // A new list.
  virtual ItemRefs filterStonesByStoneEffect(const ItemRefs& candidates, const StoneEffect* effect, bool isMark);
  virtual bool checkSquareNeighbours() const { return false; }
  virtual StoneGeneratorItem* randomStoneType(const ItemRefs& candidates, std::optional<bool> tryMininumRule = {},
                                              std::optional<int> posX = {}, std::optional<int> posY = {});
  virtual StoneGeneratorItem* weightedRandomStoneType(const ItemRefs& candidates,
                                                      std::optional<bool> tryMininumRule = {},
                                                      std::optional<int> posX = {}, std::optional<int> posY = {});
  virtual StoneGeneratorItem* findByRandom(int r, const ItemRefs& candidates);
  virtual StoneGeneratorItem* getItemWithUnresolvedMinimum(const ItemRefs* candidates, int x, int y);

  virtual const EasePtr& ease() const { return _currentEase; }
  virtual bool needCreateUnique();
  virtual const StoneType* getPatternStoneType(int pattern);
  virtual std::shared_ptr<StoneList> getSpecialArrowThumbnailStones(int x, int y);
  virtual void climbUpdatePeriodCounter(int x, int y);
  virtual StonePtr getClimb(int x, int y);
  virtual void increaseAvailableCounters(GameStone* stone);
  virtual void decreaseAvailableCounters(GameStone* stone);
  virtual void updateCollectPeriod(GameStone* stone);
  virtual TypeList getCommonStoneTypes(int x, int y);
  virtual StoneGeneratorGroup& getCommonItemsGroup(int x, int y, const camera::CameraItem* camera);
  virtual StoneGeneratorGroup& getCommonItemsGroupForStartPos(int x, int y);
  virtual bool checkRuneIsPending(int x, int y);
  virtual StonePtr createStone(StoneGeneratorItem& item, int x, int y, bool updatePeriod, bool isFake = false);
  // Whether randomStoneType, getSpecialCellGeneratorGroup and createStone
  // are this class's (true for the base class only): a plain fall then finds
  // its group, picks and makes its stone as they would without asking them.
  // A derived class that keeps them says so; one that overrides any must not.
  virtual bool picksAsBase() const;
  // Whether increaseAvailableCounters, decreaseAvailableCounters and
  // updateCollectPeriod are this class's (true for the base class only),
  // which an EMPTY stone, or any while offersToNone (collectsForNone for the
  // last), leaves as they are: a board then need not offer those. A derived
  // class that keeps them says so.
  virtual bool offersAsBase() const;
  // Whether no group has a counted item, so that the base class's offers to
  // the available counters take no stone (StoneGeneratorOffers.h). ByWalk
  // walks each group's items instead of reading its kept count.
  bool offersToNone() const;
  bool offersToNoneByWalk() const;
  // Whether no group has an item that collects for its period, so that the
  // base class's updateCollectPeriod takes no stone; ByWalk walks the items.
  bool collectsForNone() const;
  bool collectsForNoneByWalk() const;

  GameField* field() const { return _field; }
  generators::RandomGenerator* random() const { return _random; }
  StoneGeneratorGroup* commonGroup() const { return _stoneItemsCommon.get(); }
  const CameraGroupList& cameraGroups() const { return _stoneItemsCommonForCameras; }
  const std::vector<GroupPtr>& specialGroups() const { return _stoneItemsSpecialArr; }
  // Common and special items, as updateStoneItemsList left them.
  const std::vector<std::shared_ptr<StoneGeneratorItem>>& stoneItems() const { return _stoneItems; }
  bool bonusState() const { return _bonusState; }

 protected:
  // Level services, owned by the level's context.
  FieldBuilderDO* _builderDo = nullptr;
  GameField* _field = nullptr;
  LevelCounter* _counter = nullptr;
  StoneCounter* _stonesCounter = nullptr;
  camera::CameraController* _cameraController = nullptr;
  generators::RandomGenerator* _random = nullptr;
  controllers::FlowerController* _flowerController = nullptr;
  inject::Injector* _injector = nullptr;

  GroupPtr _stoneItemsCommon;
  CameraGroupList _stoneItemsCommonForCameras;
  std::map<std::shared_ptr<stonesComponents::DropData>, GroupPtr> _stoneItemsSpecial;
  std::vector<GroupPtr> _stoneItemsSpecialArr;
  bool _weighted = false;
  EasePtr _ease;
  EasePtr _currentEase;
  // Ease working sets: slot -> the items its factor applies to (assigned
  // slots stay until a flower slot loses its colour); the items in no slot
  // by regular kind, and the craft items. Kinds in id order.
  std::map<int, ItemRefs> easeGenegatorItems;
  std::map<const StoneType*, ItemRefs> regularsGenegatorItems;
  std::map<const StoneType*, ItemRefs> typedGenegatorItems;
  int _uniqueStonePercent = 0;
  std::map<int, const StoneType*> _patterns;
  int _runeOnField = 0;
  bool _bonusState = false;
  std::vector<std::shared_ptr<StoneGeneratorItem>> _stoneItems;
  ItemRefs _resultStoneTypesTempArray;
  TypeList _dropListTempArray;
  std::unique_ptr<StoneGeneratorAreaFilter> _areaFilter;

 private:
  INJECT_DECLARE();

  // offersToNone with the group's answer Counts.
  template <bool (StoneGeneratorGroup::*Counts)() const>
  bool offersToNoneBy() const;

  // Special group of (x, y), else its fall group for the current camera.
  StoneGeneratorGroup& fallGroup(int x, int y);
  // fallGroup's answer by the whole lookup (the virtual special group's).
  StoneGeneratorGroup& fallGroupAsked(int x, int y);
  // picksAsBase's answer, asked once.
  bool basePicks() {
    if (_basePicks < 0) _basePicks = picksAsBase() ? 1 : 0;
    return _basePicks == 1;
  }
  StoneGeneratorItem* chooseByBalance(const ItemRefs& candidates, bool tryMinimum, int x, int y);
  bool runesFiltered(StoneGeneratorGroup& group, bool relaxed, bool onlyCheckExist, ItemRefs& result);
  // Whether any candidate has a minimum to meet (its own or a camera's).
  static bool mayLackMinimum(const ItemRefs& candidates);
  // Whether any candidate drops by period (the rest never count as ready).
  static bool hasPeriodical(const ItemRefs& candidates);
  // Leaves in _filterScratch the kinds that the planted move's stones would
  // not stand in a ready match with.
  void dropKindsThatStandReady(Combination& combination);

  // A plain pick (no minimum rule) among at most TRACED_SHUFFLE candidates.
  static constexpr std::size_t TRACED_SHUFFLE = 32;
  StoneGeneratorItem* tracedPick(const ItemRefs& candidates);
  // The draws of a traced pick among `count` candidates: the candidate's
  // place, the swaps (below TRACED_SHUFFLE) and the picked place's draw.
  std::size_t tracedPlace(std::size_t count, unsigned char* swapWith, int& index);
  // The pick of a fall from a plain group (see fallsPlainly) by the base
  // class's rules, read from the group's items; null where the whole call
  // must answer (it has drawn nothing then).
  StoneGeneratorItem* plainFallPick(StoneGeneratorGroup& group, int x, int y);
  // nextFallStone's answer from its group by the whole rules.
  StonePtr fallFromGroup(StoneGeneratorGroup& group, int x, int y, bool ignoreAllRestrictions, bool updatePeriod);
  // picksAsBase's answer, asked once: -1 not yet.
  signed char _basePicks = -1;

  ItemRefs _randomCopy;
  // Whether _random is the plain generator, for the random it was asked of.
  const generators::RandomGenerator* _plainRandomOf = nullptr;
  bool _plainRandom = false;
  ItemRefs _minimumScratch;
  ItemRefs _filterScratch;
  std::unique_ptr<selector::IStoneSelector> _checkEmpty;
  std::unique_ptr<selector::IStoneSelector> _blockers;
};

}  // namespace vantrel::game::stoneGenerators
