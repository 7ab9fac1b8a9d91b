#pragma once
#include <memory>
#include <string>
#include <vector>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/CycleStartEndMechanicBase.h"

namespace vantrel::game {
class Explosion;
class GameCell;
class GameField;
class GameStone;
class LevelCounter;
}  // namespace vantrel::game
namespace vantrel::game::core::controllers::bossFight {
class BossFightController;
}
namespace vantrel::game::generators {
class RandomGenerator;
}
namespace vantrel::game::selector {
class IStoneSelector;
class SelectType;
class WATER;
class WATER_LVL1;
class WATER_LVL2;
}  // namespace vantrel::game::selector
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::controllers {

// Water stones spread and thicken: after a player's or opponent's move that
// cleared no water, one random free neighbour of a water stone becomes water
// of level 1 and, while a level-2 water stands in view, level-1 water
// thickens. The count of water stones is kept under the water kind's id.
class WaterController : public CycleStartEndMechanicBase {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;
  using CellList = std::vector<std::shared_ptr<GameCell>>;

  // Counter key of destroyed water.
  static constexpr const char* WATER_DESTROY = "water_destroy";
  static constexpr const char* WATER_SOUND = "water";

  static selector::WATER* _waterSelector();
  static selector::WATER_LVL1* _water1Selector();
  static selector::WATER_LVL2* _water2Selector();

  WaterController();
  ~WaterController() override;

  void executeCycleStartMechanic() override;

  virtual void update(Explosion& explosion);
  // Only a hit on water can clear it: the exploder skips the call for another kind.
  static bool updates(const StoneType* kind) { return kind == StoneType::WATER; }
  // Recounts the water stones when forced or active; every change damages
  // the boss unless it is the level's first count.
  virtual void updateWaterCount(bool force = false, bool onInitialise = false);
  // The board copy's controller takes the level's state before a trial move.
  virtual void copyStateFrom(const WaterController& real);
  // New water washes the ink out of its cells.
  virtual void destroyInks(const StoneList& stones);
  virtual bool isClearWater(Explosion& explosion);
  virtual bool isWater(const GameStone& stone) const;
  virtual void fillWater();
  // A random stone of the list becomes level 2 and leaves the list.
  virtual void upgradeWater(StoneList& list);
  virtual StoneList& selectPotentialStonesForFill(const StoneList& sources);
  virtual bool waterCanFill(const GameStone& stone) const;
  virtual bool canFiling(const GameStone& stone) const;
  virtual bool canFilingCell(const GameCell& cell) const;
  virtual std::shared_ptr<GameStone> getFilledStone(const StoneList& list);
  virtual StoneList& selectStones(selector::IStoneSelector* selector, StoneList& list,
                                  const selector::SelectType* selectType);

  bool waterDestroyed() const { return _waterDestroyed; }
  int waterCount() const { return _waterCount; }
  const StoneList& fillWaterStones() const { return _fillWaterStones; }

 protected:
  std::string internalExecuteCycleEndMechanic() override;

 private:
  INJECT_DECLARE();

  void playSound() const;

  core::controllers::bossFight::BossFightController* _bossFight = nullptr;
  LevelCounter* _counter = nullptr;
  GameField* _field = nullptr;
  generators::RandomGenerator* _random = nullptr;
  timeline::GameTimeline* _timeline = nullptr;
  bool _waterDestroyed = false;
  int _waterCount = 0;
  StoneList _fillWaterStones;
  // The cycle end's new water at level 1, for the boss's health.
  StoneList _freshStones;
  StoneList _waterList;
  StoneList _selectedStones;
  CellList _aroundCells;
  // The cells whose ink the new water washed out, for their redraw.
  std::vector<GameCell*> _washed;
};

}  // namespace vantrel::game::controllers
