#pragma once
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "foundation/memory/Recycler.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/generators/IGeneratorContainer.h"

namespace foundation::events {
class Event;
class IEventDispatcher;
}  // namespace foundation::events
namespace inject {
class Injector;
}
namespace vantrel {
class FieldBuilderDO;
}
namespace vantrel::dataSourcesObjs {
class BalanceDataSource;
}
namespace vantrel::domain {
class EaseData;
}
namespace vantrel::game {
class Combination;
class GameCell;
class GameField;
class GameStone;
class LevelCompleteController;
class StoneEffect;
class StoneType;
}  // namespace vantrel::game
namespace vantrel::game::stoneGenerators {
class BonusGenerator;
class StoneGenerator;
class StoneListGenerator;
}  // namespace vantrel::game::stoneGenerators

namespace vantrel::game::generators {

class RandomGenerator;

// The board's one source of new stones. Falling stones come from the drop
// lists first, then from the last-move assist, then from the stone
// generator; everything else is the stone generator's answer. Adds a count
// of generated falling stones by kind and a one-shot easing by booster.
class GeneratorContainer : public foundation::Object, public IGeneratorContainer {
 public:
  using StonePtr = std::shared_ptr<GameStone>;
  using StoneList = std::vector<StonePtr>;
  using TypeList = std::vector<const StoneType*>;
  using EasePtr = std::shared_ptr<domain::EaseData>;
  using EaseList = std::vector<EasePtr>;
  // Keyed by kind; kinds are constant-initialised in id order, so a walk is
  // in a fixed order.
  // Nodes from the recycler: every board makes its own few.
  using Statistic = std::map<const StoneType*, int, std::less<const StoneType*>,
                             foundation::memory::RecyclingAllocator<std::pair<const StoneType* const, int>>>;

  GeneratorContainer();
  ~GeneratorContainer() override;

  // After injection: copies the builder's settings and finds the three
  // generators.
  virtual void initialise();
  // "boosterSimplification" on the repository: eases the generator once.
  virtual void applyBoosterHandler(foundation::events::Event& event);
  virtual void dispose();
  // A listed stone for the cell when there is one, else an assist stone,
  // else a generated one (an EMPTY stone when nothing may fall).
  virtual StonePtr nextFallStone(int x, int y);
  virtual StonePtr nextStartStone(int x, int y, const StoneEffect* currentEffect);
  // Null when no kind fits the combination.
  virtual const StoneType* getStoneTypeForCombination(Combination& combination, bool force);
  // A stone for (x, y), not placed, whose kind suits the destination's
  // effect and mark and matches nothing around; null when none fits.
  virtual StonePtr nextUniqueStone(int x, int y, GameStone* stoneDestination);
  virtual StonePtr getBonusStone(int x, int y);
  // Null cell or a cell without a list: null.
  virtual StonePtr getListStone(GameCell* cell);
  virtual StonePtr getRune(bool firstRune, bool chest);
  virtual StonePtr getStone(int x, int y, bool updatePeriod);
  virtual StonePtr getShuffleStone(int x, int y);
  virtual StonePtr getClimb(int x, int y);
  virtual void climbUpdatePeriodCounter(int x, int y);
  // The placeholder a removed stone leaves: EMPTY, no effect, afterRemove.
  virtual StonePtr createEmpty(int x, int y);
  virtual bool availableDropRune(bool chest);
  virtual void reset();
  virtual bool fallingUniqueStones() const { return _fallingUniqueStones; }
  // The level's unique-stone percentage; 0 means none.
  virtual int uniqueStonePercent() const;
  // False with a percentage of 0, and for falls on a level without falling
  // unique stones.
  virtual bool needCreateUnique(bool falling);
  virtual int getIndexByBooster(EaseList& eases);
  virtual const EasePtr& ease() const;
  // The kind bound to a pattern number of the level; null when none can be.
  virtual const StoneType* getPatternStoneType(int pattern);
  virtual void startBonusState();
  virtual void updateBalance();
  // Null when the cell has no generator group of its own.
  virtual std::shared_ptr<StoneList> getSpecialArrowThumbnailStones(int x, int y);
  // Gives the stone's kind back to the kinds still available.
  virtual void increaseAvailableCounters(GameStone* stone);
  void decreaseAvailableCounters(GameStone* stone) override;
  // Whether the offers to the available counters (either way) are this
  // class's and the base stone generator's: an EMPTY stone passes none, and
  // none passes while no group counts (StoneGenerator::offersToNone). Asked
  // again when the stone generator changes.
  bool offersPlainly() {
    if (_emptyOffersOf != _stoneGenerator.get() || _emptyOffers < 0) askEmptyOffers();
    return _emptyOffers == 1;
  }
  virtual void updateCollectPeriod(GameStone* stone);
  virtual bool checkRuneIsPending(int x, int y);
  virtual TypeList getCommonStoneTypes(int x, int y);
  // The live map, not a copy.
  virtual const Statistic& getStatistic() const { return _statistic; }
  virtual void resetStatistic() {
    _statistic.clear();
    _statisticSlots.fill(nullptr);
  }
  virtual void addToStatistic(GameStone* stone);

  stoneGenerators::StoneGenerator* stoneGenerator() const { return _stoneGenerator.get(); }
  stoneGenerators::BonusGenerator* bonusGenerator() const { return _bonusGenerator.get(); }
  stoneGenerators::StoneListGenerator* stoneListGenerator() const { return _stoneListGenerator.get(); }

 protected:
  // Level services, owned by the level's context; the board owns this.
  GameField* _field = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  LevelCompleteController* _lCController = nullptr;
  FieldBuilderDO* _builderDo = nullptr;
  inject::Injector* _injector = nullptr;
  RandomGenerator* _random = nullptr;
  std::shared_ptr<stoneGenerators::StoneGenerator> _stoneGenerator;
  std::shared_ptr<stoneGenerators::BonusGenerator> _bonusGenerator;
  std::shared_ptr<stoneGenerators::StoneListGenerator> _stoneListGenerator;
  std::shared_ptr<dataSourcesObjs::BalanceDataSource> _balanceData;
  int _loseStreak = 0;
  int _indexByBoosters = 0;
  bool _allowSimplification = false;
  int _uniqueStonePercent = 0;
  bool _fallingUniqueStones = false;
  bool _randomizeColor = false;
  Statistic _statistic;
  // Each kind's count in _statistic by the kind's number (map entries stay
  // where they are until the map is cleared): a fall counts without a search.
  std::array<int*, 40> _statisticSlots{};
  // Entries made at set-up for the kinds not counted yet: a kind first
  // falling late in a level takes one instead of a new node.
  std::vector<Statistic::node_type> _spareEntries;

 private:
  INJECT_DECLARE();

  void stopSimplificationListener();
  void askEmptyOffers();
  // The kind's count in _statistic, entered at 0 (from a spare entry when
  // one is left) when it has none.
  int& statisticOf(const StoneType* kind);
  // Spare entries until every kind not counted yet has one.
  void keepSpareEntries();

  bool _simplificationListening = false;
  // offersPlainly's answer for the stone generator it was asked of: -1
  // not yet.
  const stoneGenerators::StoneGenerator* _emptyOffersOf = nullptr;
  signed char _emptyOffers = -1;
};

using GeneratorContainerPtr = std::shared_ptr<GeneratorContainer>;

}  // namespace vantrel::game::generators
