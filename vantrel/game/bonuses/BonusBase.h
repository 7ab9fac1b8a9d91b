#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {
class BonusProcessor;
class Combination;
class CombinationFinder;
class ExplosionEffect;
class GameStone;
class StartEffect;
class StoneEffect;
namespace controllers {
class MirrorController;
}
}  // namespace vantrel::game

namespace vantrel::game::bonuses {

// One way two swapped stones combine into a stronger effect. check says
// whether the rule takes the pair; createCombinations builds what the move
// explodes instead of the ordinary matches, and may change the stones'
// effects at once. The working fields hold one pair at a time.
//
// The services are back references: the processor owns its rules.
class BonusBase : public foundation::Object {
 public:
  using StonePtr = std::shared_ptr<GameStone>;
  using StoneList = std::vector<StonePtr>;
  using CombinationList = std::vector<std::shared_ptr<Combination>>;

  // Made with the board's bonus processor, at its set-up: room for a
  // board-wide pair is kept then.
  BonusBase();
  ~BonusBase() override;

  // Uses `list` when given, else a list of its own; returns the one used.
  CombinationList& createCombinations(StonePtr one, StonePtr two, CombinationList* list);

  virtual const ExplosionEffect* effect() = 0;
  virtual bool check(GameStone* one, GameStone* two) = 0;
  virtual void buildCombinations() = 0;
  // The main combination around `one`.
  virtual std::shared_ptr<Combination> combinationFactory(const StoneList* horizontal, const StoneList* vertical);
  // Removes `two` invisibly; takes it out of the main combination's stones.
  virtual std::shared_ptr<Combination> destroyOtherStoneCombination(int barrierExploderFlag);
  virtual void swapStonesIf(bool swap);
  virtual void setStartEffects(const StartEffect* startEffect);

  static bool isBomb(const GameStone* stone);
  static bool isSuper(const GameStone* stone);
  static bool isIceCream(const GameStone* stone);
  static bool isLine(const GameStone* stone);
  static bool isSquare(const GameStone* stone);
  static bool isDiagonal(const GameStone* stone);
  static bool isBonus(const GameStone* stone);

 protected:
  // A scratch list of targets with a spare list's room, given back when
  // done (the combination copies what it is made from).
  struct Targets {
    StoneList list;
    Targets();
    explicit Targets(StoneList&& taken) : list(std::move(taken)) {}
    ~Targets();
    Targets(const Targets&) = delete;
    Targets& operator=(const Targets&) = delete;
  };

  // Saves the bonus for the goal count, then gives the stone its new effect.
  void changeSaved(GameStone& stone, const StoneEffect* effect);

  controllers::MirrorController* _mirrorController = nullptr;
  BonusProcessor* _bonusProcessor = nullptr;
  StonePtr _one;
  StonePtr _two;
  std::shared_ptr<Combination> _combination;
  CombinationList* _list = nullptr;

 private:
  CombinationList _ownList;
};

}  // namespace vantrel::game::bonuses
