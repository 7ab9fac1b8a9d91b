#pragma once
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "foundation/Object.h"
#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "inject/reflection/InjectDeclare.h"

namespace inject {
class Injector;
}

namespace vantrel::game {

class CellColor;
class Combination;
class CombinationFinder;
class Direction;
class Explosion;
class ExplosionEffect;
class GameField;
class GameStone;
class StartEffect;
class StoneCounter;
class StoneEffect;
class StoneType;
namespace bonuses {
class BonusBase;
}
namespace controllers {
class CellColorController;
}
namespace core::controllers::bossFight {
class BossAIController;
}
namespace core::controllers::column {
class ColumnController;
}
namespace core::controllers::motion {
class MotionController;
}
namespace generators {
class GeneratorContainer;
class RandomGenerator;
}  // namespace generators
namespace selector {
class IStoneSelector;
namespace combinated {
class SquareSelectors;
}
}  // namespace selector
namespace unitTest::behaviorPatterns {
class HintsManager;
}

// What a bonus stone hits when it explodes (its target list, one child
// explosion per entry, in order), the stone lists of the bonus shapes, and
// the combination two swapped bonuses make together.
//
// One per level. The level services are back references: the level's
// injector owns them, and some of them own the field that owns this.
// Stand-in stones made for targets (cell hits, carriers, stones that explode
// later) are kept here for the level, since combinations hold raw pointers.
class BonusProcessor : public foundation::Object {
 public:
  using StonePtr = std::shared_ptr<GameStone>;
  using StoneList = std::vector<StonePtr>;
  using CombinationList = std::vector<std::shared_ptr<Combination>>;
  using ExplosionList = std::vector<std::shared_ptr<Explosion>>;
  // An explosion list that takes its storage from a spare and gives it back.
  struct SpareExplosionList : ExplosionList {
    using Spares = foundation::memory::SpareVectors<std::shared_ptr<Explosion>, SpareExplosionList>;
    SpareExplosionList() : ExplosionList(Spares::take()) {}
    ~SpareExplosionList() { Spares::give(*this); }
    SpareExplosionList(const SpareExplosionList&) = delete;
    SpareExplosionList& operator=(const SpareExplosionList&) = delete;
  };
  // Membership only, never walked.
  // The board's own (FieldTable::StoneSet): recycled nodes.
  using StoneSet = std::unordered_set<const GameStone*, std::hash<const GameStone*>, std::equal_to<const GameStone*>,
                                      foundation::memory::RecyclingAllocator<const GameStone*>>;
  using EffectList = std::vector<const StoneEffect*>;

  static constexpr int MAX_EXPLODE_BONUS_SUPER_BOMB_ITERATION = 6;
  static constexpr int MAX_EXPLODE_SQUARE_CHAIN = 3;

  // The effects a stone may have to be turned into the mix's bonus.
  static const EffectList& LINES();
  static const EffectList& BOMB();
  static const EffectList& SQUARE();
  static const EffectList& DIAGONAL();

  BonusProcessor();
  ~BonusProcessor() override;

  virtual void postConstruct();
  // The child explosions of a bonus explosion, in target order; null when it
  // is not processed or hits nothing.
  virtual std::shared_ptr<ExplosionList> explodeProcess(const std::shared_ptr<Explosion>& explosion);
  // Null unless exactly two stones are given; otherwise `result`, holding
  // the combinations of that pair as a bonus pair (possibly none).
  virtual CombinationList* findSuperCombinations(const StoneList& stones, CombinationList& result);
  // The first pair rule that accepts builds into `result`; null when none does.
  virtual CombinationList* findCombinations(const StonePtr& one, const StonePtr& two, CombinationList& result);
  virtual std::shared_ptr<Combination> combinationFactory(const StonePtr& stone, const Direction* direction,
                                                          const StoneList* horizontal, const StoneList* vertical,
                                                          bool isSuper, int barrierExploderFlag,
                                                          const ExplosionEffect* effect);
  virtual void explodeBonus(const std::shared_ptr<Explosion>& explosion);
  virtual void explodeBonusCustomArgs(StoneList& result, const StonePtr& stone, const StoneEffect* effect,
                                      const StonePtr& createdBonus, Explosion* explosion, Explosion* parentExplosion);
  virtual StoneSet squareSkip(const StonePtr& stone, const StonePtr& createdBonus, Explosion* explosion);
  virtual int getCount(const StoneEffect* effect);
  virtual int getSimilarParentCount(Explosion* explosion);
  virtual void explodeBonusSuperStones(const StonePtr& stone, int iteration, Explosion* parentExplosion,
                                       StoneList& result);
  virtual void explodeIceCreamStone(Explosion* explosion, Explosion* parentExplosion, StoneList& result);
  virtual void explodeBonusSuperBombStones(const StonePtr& stone, int level, int iteration, StoneList& result);
  virtual void selectLockAndPortalIn(StoneList& result);
  virtual void select(selector::IStoneSelector* condition, StoneList& result);
  virtual void selectMotion(StoneList& result);
  virtual StoneList selectSuperWithSuperTargets();
  virtual StoneList selectIceCreamWithSuperTargets();
  virtual StoneList& selectIceCreamDirectionTargets(const Direction* direction, const StonePtr& startStone,
                                                    const StonePtr& secondStone, int radius,
                                                    const StoneEffect* changeEffect, bool doubleDamageBlockers,
                                                    StoneList& result);
  // Scratch lists of targets with their room kept: the bonus rules fill
  // one and give it back once their combination has copied it; the lists
  // returned below start as one.
  struct TargetsTag;
  using SpareTargets = foundation::memory::SpareVectors<StonePtr, TargetsTag>;
  // A bonus reaches every stone of a board at most, twice over for the
  // stones it hits again (a pair of supers: 162 on a 9x9 board).
  static constexpr std::size_t TARGETS_ROOM = 192;
  // Fills this thread's spare target, skip and child lists up to a big
  // cascade's peak: called when a board's processor is made.
  static void keepRoom();
  virtual StoneList lineWithBombArray(const StonePtr& stone);
  virtual StoneList& lineWithDiagonalArray(const StonePtr& stone, int swirl, StoneList& list);
  virtual StoneList lineWithLineArray(const StonePtr& stone, int swirl);
  virtual StoneList& superBombStones(const StonePtr& target, int level, StoneList& result);
  virtual StoneList superDiagonalStones(const StonePtr& target);
  virtual StoneList superLineStones(const StonePtr& target);
  virtual StoneList superSquareStones(const StonePtr& target);
  virtual StoneList& selectByTargetType(const StonePtr& target, StoneList& result);
  virtual StoneList& selectByTypeEffects(const StonePtr& target, const EffectList& effects, StoneList& result,
                                         bool skipLockCombination = false);
  virtual StoneList& squareArray(const StonePtr& stone, int count, const StoneSet* skip, const StoneEffect* effect,
                                 const StoneType* stoneType, bool isRocket, const CellColor* cellColor,
                                 const StonePtr& otherStone, StoneList& result,
                                 std::optional<bool> allowOtherSquere = std::nullopt);
  virtual void squaresToAnalitics(const StoneList& stones);
  virtual void cross(int x, int y, int radius, int swirl, StoneList& result);
  virtual void horizontalLine(int x, int y, int radius, int swirl, StoneList& result);
  virtual void verticalLine(int x, int y, int radius, int swirl, StoneList& result);
  virtual void diagonalLine(int x, int y, int swirl, StoneList& result);
  virtual void horizontal(StoneList& result, int x, int y, int swirl);
  virtual void vertical(StoneList& result, int x, int y, int swirl);
  virtual void changeStoneEffect(GameStone& stone, const StoneEffect* effect, int level = 1);
  virtual StoneSet getSquareSkipStones(const StoneList& stones);
  virtual void skipExplodedBarriers(Explosion* explosion, StoneList& result);
  virtual void skipChildExplosions(Explosion* explosion, StoneList& result);
  virtual void skipStones(GameStone* stone, StoneList& result);

  void bombArray(int x, int y, StoneList& result);
  StoneList& bigBombArray(int x, int y, StoneList& result);
  void addDamage(StoneList& stones);

  bool isNeedProceed(Explosion* explosion) const;
  // Null for an effect that is no bonus here.
  static const ExplosionEffect* getExplosionEffect(const StoneEffect* effect);
  static const StartEffect* getStartExplosionEffect(const StoneEffect* effect);
  static bool getExplodeIndestructable(const StoneEffect* effect);
  // The effect a square mix carries to its target; null for other effects.
  static const StoneEffect* getSquareEffect(const StoneEffect* effect);
  static const ExplosionEffect* getParentExplosionEffect(const ExplosionEffect* effect, bool userMarch,
                                                         Explosion* parentExplosion);

  // Stones of a target list that only exist in it are kept for the level.
  void keepStandIns(const StoneList& stones);

  const StoneList& explodedStones() const { return _explodedStones; }
  const std::vector<std::shared_ptr<bonuses::BonusBase>>& bonusBuilders() const { return _bonusBuilders; }
  selector::combinated::SquareSelectors* squareSelectors() const { return _squareSelectors.get(); }
  GameField* field() const { return _field; }
  CombinationFinder* combinationFinder() const { return _combinationFinder; }

 protected:
  StoneList _explodedStones;
  std::vector<std::shared_ptr<bonuses::BonusBase>> _bonusBuilders;
  std::shared_ptr<selector::combinated::SquareSelectors> _squareSelectors;

  CombinationFinder* _combinationFinder = nullptr;
  GameField* _field = nullptr;
  unitTest::behaviorPatterns::HintsManager* _hintsManager = nullptr;
  generators::GeneratorContainer* _generator = nullptr;
  StoneCounter* _stoneCounter = nullptr;
  controllers::CellColorController* _cellColor = nullptr;
  core::controllers::column::ColumnController* _columnController = nullptr;
  inject::Injector* _injector = nullptr;
  core::controllers::motion::MotionController* _motionController = nullptr;
  core::controllers::bossFight::BossAIController* _bossAIController = nullptr;
  generators::RandomGenerator* _random = nullptr;

 private:
  INJECT_DECLARE();

  void ray(const Direction* direction, int x, int y, int swirl, StoneList& result);
  // What squareSkip and getSquareSkipStones return, added to `skip`.
  void addSquareSkip(const StonePtr& stone, const StonePtr& createdBonus, Explosion* explosion, StoneSet& skip);
  static void addSkipStones(const StoneList& stones, StoneSet& skip);
  StoneList _standIns;
  // The set a square's pick skips, kept with its buckets from one square to
  // the next (a set made for each takes new ones as it grows); held while a
  // pick uses it.
  StoneSet _skip;
  bool _skipHeld = false;
};

}  // namespace vantrel::game
