#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/FieldTable.h"

namespace vantrel::game {

class AbstractStonePathfinder;
class BarrierExploder;
class BonusCollector;
class BonusProcessor;
class Combination;
class CombinationFinder;
class CombinationHintFinder;
class Direction;
class Explosion;
class LevelCompleteController;
class LevelCounter;
class LevelSource;
class ScoreController;
class StoneCounter;
class SuccessfulActionController;
namespace controllers {
class CellColorController;
class ChestController;
class FlowerController;
class HornController;
class InkController;
class InkwellController;
class MirrorController;
class SandController;
class WaterController;
}  // namespace controllers
namespace core::controllers::bossFight {
class BossAIController;
class BossFightController;
}  // namespace core::controllers::bossFight
namespace core::controllers::column {
class ColumnController;
}
namespace directionRules {
class IDirectionRule;
}
namespace generators {
class GeneratorContainer;
class RandomGenerator;
}  // namespace generators
namespace requirements {
class LevelRequirement;
}

// The board of one level as the rest of the game sees it. Owns the cell
// table; the finders, generators, counters and mechanic controllers come
// from the level's injector. Most operations forward to the table or to one
// controller; the ones that keep several counters in step (replacing,
// inserting and updating stones) and the order of the level set-up are its
// own.
// Positions outside the table and cells with isNull hold no stone for every
// stone access here.
// Final: no class derives from it, so the board's many calls to it are direct.
class GameField final : public foundation::Object {
 public:
  using StoneList = FieldTable::StoneList;
  using CellList = FieldTable::CellList;
  using StoneSet = FieldTable::StoneSet;
  using SelectorList = FieldTable::SelectorList;
  using RecordList = FieldTable::RecordList;
  using CombinationList = std::vector<std::shared_ptr<Combination>>;
  using GoalList = std::vector<std::shared_ptr<requirements::LevelRequirement>>;

  GameField();
  ~GameField() override;

  virtual void setRequirements(const GoalList& goals);
  // Inline: nothing overrides them and the walks ask them per step.
  int width() const { return _fieldTable->width(); }
  int height() const { return _fieldTable->height(); }
  const std::shared_ptr<selector::Area>& activeArea() const { return _fieldTable->activeArea(); }
  const std::shared_ptr<camera::CameraItem>& currentCamera() const { return _fieldTable->currentCamera(); }
  virtual void setCamera(std::shared_ptr<camera::CameraItem> camera);
  // Rebuilds the board at the new size.
  virtual void setLevelSize(int width, int height);
  virtual void setActiveSize(int activeWidth, int activeHeight);
  // Applies the cell records, then tells the mechanics in a fixed order.
  virtual void setLevelSource(const RecordList* records, bool saveColor = false);
  virtual GameStonePtr generateFallStone(int x, int y);
  // Copies the generated stone onto the board stone at (x, y) and returns
  // the generated one.
  virtual GameStonePtr generateStartStone(int x, int y, const StoneEffect* currentEffect);
  // False, with nothing changed, when the generator finds no kind.
  virtual bool tryCreateCombination(Combination& combination, bool force = false);
  virtual void replaceStoneType(GameStone& stone, const StoneType* stoneType);
  virtual GameStonePtr generateShuffleStone(int x, int y);
  virtual void startMove();
  virtual void endMove();
  virtual bool actionSuccess() const;
  virtual void manualStoneInsert(int x, int y, GameStonePtr stone, bool previousGeneratorIncrease = true);
  // The board stone keeps its identity and takes over the other's kind,
  // effect, mark and level. Null, with nothing changed, when (x, y) holds no
  // board stone.
  virtual GameStonePtr manualStoneUpdate(int x, int y, const GameStone& stone, bool forceUpdateLevel = false);
  // Refers into the cell: copy it before changing the board. Inline like
  // width() and height().
  const GameStonePtr& getStone(int x, int y) const { return _fieldTable->getStone(x, y); }
  virtual const GameStonePtr& getStoneNear(int x, int y, const Direction* direction,
                                           const selector::SelectType* selectType) const;
  // Walks from (x, y) along the direction while checkRule accepts the next
  // stone, appending to `list`; stops when the list's length equals
  // maximumCount. A delayed-explosion stone is listed as an EMPTY stand-in
  // at its position. No direction, or EMPTY, walks nowhere.
  virtual StoneList& selectStonesByDirection(const Direction* direction, const StoneType* stoneType, int x, int y,
                                             int maximumCount, directionRules::IDirectionRule* checkRule,
                                             directionRules::IDirectionRule* skipRule, StoneList& list);
  StoneList selectStonesByDirection(const Direction* direction, const StoneType* stoneType, int x, int y,
                                    int maximumCount, directionRules::IDirectionRule* checkRule,
                                    directionRules::IDirectionRule* skipRule = nullptr);
  // Whatever stone stands at the placeholder's position leaves the cell.
  virtual void removeEmptyStone(const GameStone& placeholder);
  // The caller may hand in the cells' own references, which the swap
  // overwrites: the stones are held before it.
  virtual void swap(const GameStonePtr& one, const GameStonePtr& two);
  virtual void swapStones(const GameStonePtr& one, const GameStonePtr& two);
  // Exchanges the positions only; the cells are not touched.
  virtual void swapPositions(GameStone& stone1, GameStone& stone2);
  virtual void stoneSetPosition(GameStone& stone, int x, int y);
  virtual void mirrorUpdateStone(GameStone& stone, bool udateView = true);
  // Bonus pairs first (when findSuper), else the matches around the stones.
  virtual CombinationList& findCombinations(const StoneList& stones, bool findSuper, bool filterSame,
                                            CombinationList& result);
  CombinationList findCombinations(const StoneList& stones, bool findSuper = true, bool filterSame = true);
  // The stones that removeStone answered true for.
  virtual StoneList removeStones(const StoneList& stones);
  // False for a stone that is not on the board (and no duplicate). A
  // destroyed stone leaves an EMPTY placeholder; one not yet destroyed
  // stays in its cell.
  virtual bool removeStone(const GameStonePtr& stone);
  virtual bool checkStoneInActiveField(int x, int y, const selector::SelectType* selectType) const;
  virtual void addBonusScore(int scores);
  virtual const std::shared_ptr<LevelCounter>& getCounter() const { return _counter; }
  virtual void addMarkCounter();
  virtual std::shared_ptr<Explosion> addMarkScore(const GameStonePtr& stone);
  // Refills the table and disposes the generator.
  virtual void dispose();
  virtual void removeBarriers();
  // The cat's hand: clears the blockers on and under a stone.
  virtual bool removeBarrier(GameStone& stone);
  virtual void updateMechanics(GameStone& stone, bool flowerRandom);
  virtual int isLevelEnd();
  virtual void resetCheckers();
  // The four straight neighbours inside the active area that have a cell,
  // null cells included.
  virtual void selectCellsAround(const GameStone& stone, CellList& result);

  // Appends the stone when it is present and of a regular kind.
  void pushIfNeed(StoneList& list, const GameStonePtr& stone) const;
  GameCell* getCellNear(int x, int y, const Direction* direction, const selector::SelectType* selectType) const;
  GameCell* getCell(int x, int y) const { return _fieldTable->getCell(x, y); }
  // The table itself, for loops that read many cells.
  FieldTable* table() const { return _fieldTable.get(); }
  AbstractStonePathfinder* stoneFallController() const { return _stoneFallController.get(); }
  // The board view asks it to show flowers coming into view.
  controllers::FlowerController* flowerController() const { return _flowerController.get(); }
  StoneList& selectStones(selector::IStoneSelector* condition, const selector::SelectType* selectType,
                          const selector::Area* area, StoneList& stones);
  CellList& selectCells(selector::cells::ICellSelector* condition, const selector::SelectType* selectType,
                        const selector::Area* area, CellList& cells);
  StoneList& prioritySelector(const SelectorList& selectors, selector::IStoneSelector* commonRule, int count,
                              const StoneSet* skip, StoneList& result);
  CombinationList findPossibleCombination(directionRules::IDirectionRule* checkRule);
  // The same moves into `moves`, which is cleared first: a list kept from
  // one search to the next keeps its room.
  void findPossibleCombination(directionRules::IDirectionRule* checkRule, CombinationList& moves);
  CombinationList findPossibleCombinationForRandomStones();
  void shuffle(const StoneList& stones);

  std::shared_ptr<LevelSource> levelSource;
  bool active = false;
  bool unitTest = false;
  bool replay = false;
  bool player = true;
  bool fallingStart = false;
  bool bossAIMove = false;

 private:
  INJECT_DECLARE();

  bool insideActiveArea(int x, int y) const;
  // Whether an empty place's decrease may wait (the counter is the plain
  // class) and, when it is to be offered, the offer would do nothing.
  bool countsEmptyLater(bool offered);
  void askCountsLater();
  // The test build's check of the above, the long way.
  void checkEmptyInsert(const GameStone& empty, bool offered);
  void checkOfferSkipped(const GameStone& placed);
  const StoneCounter* _laterCountsOf = nullptr;
  bool _laterCounts = false;

  std::shared_ptr<LevelCounter> _counter;
  std::shared_ptr<FieldTable> _fieldTable;
  std::shared_ptr<generators::GeneratorContainer> _generator;
  std::shared_ptr<CombinationFinder> _combinationFinder;
  std::shared_ptr<BonusCollector> _bonusCollector;
  std::shared_ptr<BonusProcessor> _bonusProcessor;
  std::shared_ptr<AbstractStonePathfinder> _stoneFallController;
  std::shared_ptr<ScoreController> _scoreController;
  std::shared_ptr<BarrierExploder> _barrierExploder;
  std::shared_ptr<CombinationHintFinder> _combinationHintFinder;
  std::shared_ptr<StoneCounter> _stoneCounter;
  std::shared_ptr<LevelCompleteController> _levelCompleteController;
  std::shared_ptr<SuccessfulActionController> _actionController;
  std::shared_ptr<controllers::ChestController> _chestController;
  std::shared_ptr<core::controllers::bossFight::BossFightController> _bossFightController;
  std::shared_ptr<controllers::WaterController> _waterController;
  std::shared_ptr<controllers::CellColorController> _colorController;
  std::shared_ptr<controllers::SandController> _sandController;
  std::shared_ptr<core::controllers::bossFight::BossAIController> _bossAIController;
  std::shared_ptr<controllers::InkController> _inkController;
  std::shared_ptr<controllers::FlowerController> _flowerController;
  std::shared_ptr<core::controllers::column::ColumnController> _clumnController;
  std::shared_ptr<controllers::HornController> _hornController;
  std::shared_ptr<controllers::InkwellController> _inkwellController;
  std::shared_ptr<controllers::MirrorController> _mirrorController;
  std::shared_ptr<generators::RandomGenerator> _random;
};

using GameFieldPtr = std::shared_ptr<GameField>;

}  // namespace vantrel::game
