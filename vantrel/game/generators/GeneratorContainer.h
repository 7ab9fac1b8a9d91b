#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "vantrel/game/generators/IGeneratorContainer.h"

namespace vantrel::game {
class Combination;
class GameStone;
class StoneEffect;
class StoneType;
}  // namespace vantrel::game

namespace vantrel::game::generators {

// The level's source of new stones, as the board and its cell keys use it.
// The stone generation fills it in; the board only forwards to it. Until
// then it makes no stones and finds no kinds.
class GeneratorContainer : public foundation::Object, public IGeneratorContainer {
 public:
  using StonePtr = std::shared_ptr<GameStone>;
  using StoneList = std::vector<StonePtr>;

  ~GeneratorContainer() override;

  // A listed stone for the cell when there is one, else a bonus stone, else
  // a generated one.
  virtual StonePtr nextFallStone(int x, int y);
  virtual StonePtr nextStartStone(int x, int y, const StoneEffect* currentEffect);
  virtual StonePtr getShuffleStone(int x, int y);
  // Null when no kind fits the combination.
  virtual const StoneType* getStoneTypeForCombination(Combination& combination, bool force);
  // The placeholder a removed stone leaves: EMPTY, no effect, afterRemove.
  virtual StonePtr createEmpty(int x, int y);
  // Gives the stone's kind back to the kinds still available.
  virtual void increaseAvailableCounters(GameStone* stone);
  void decreaseAvailableCounters(GameStone* stone) override;
  virtual void dispose();
  // The kind bound to a pattern number of the level; null when none can be.
  virtual const StoneType* getPatternStoneType(int pattern);
  virtual StonePtr getRune(bool firstRune, bool chest);
  // Null when the cell has no generator group of its own.
  virtual std::shared_ptr<StoneList> getSpecialArrowThumbnailStones(int x, int y);
  // Unique stones for falls. The defaults give none, so a level without
  // a stone generator never asks for a unique stone.
  virtual bool needCreateUnique(bool falling);
  // A stone for (x, y), not placed, whose kind suits the destination's
  // effect and mark and matches nothing around; null when none fits.
  virtual StonePtr nextUniqueStone(int x, int y, GameStone* stoneDestination);
  // The level's unique-stone percentage; 0 means none.
  virtual int uniqueStonePercent() const;
};

using GeneratorContainerPtr = std::shared_ptr<GeneratorContainer>;

}  // namespace vantrel::game::generators
