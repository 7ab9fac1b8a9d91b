#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/controllers/CycleStartEndMechanicBase.h"
#include "vantrel/game/controllers/FillStone.h"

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
class SAND;
class SelectType;
}  // namespace vantrel::game::selector
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::controllers {

// Sand, a layer on stones, spreads: after a player's or opponent's move that
// cleared no sand, one random free neighbour of a sand stone takes that
// stone's sand level. The count of sand stones is kept under "destroySand".
class SandController : public CycleStartEndMechanicBase {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;
  using CellList = std::vector<std::shared_ptr<GameCell>>;
  using FillList = std::vector<FillStone>;

  // Counter key of the sand stones on the board.
  static constexpr const char* DESTROY_SAND = "destroySand";
  // Counter key of destroyed sand.
  static constexpr const char* SAND_DESTROY = "destroySand_destroy";

  static selector::SAND* _sandSelector();

  SandController();
  ~SandController() override;

  void executeCycleStartMechanic() override;

  virtual void update(Explosion& explosion);
  // Recounts the sand stones when forced or active; a growth damages the
  // boss unless it is the level's first count.
  virtual void updateSandCount(bool force = false, bool onInitialise = false);
  // The board copy's controller takes the level's state before a trial move.
  virtual void copyStateFrom(const SandController& real);
  virtual bool isClearSand(Explosion& explosion);
  virtual bool isSand(const GameStone& stone) const;
  // The spread of this turn, if any.
  virtual std::optional<FillStone> fillSand();
  virtual FillList& selectPotentialStonesForFill(const StoneList& sources);
  virtual bool sandCanFill(const GameStone& stone) const;
  virtual bool canFiling(const GameStone& stone) const;
  virtual bool canFilingCell(const GameCell& cell) const;
  virtual std::optional<FillStone> getFilledStone(const FillList& list);
  virtual StoneList& selectStones(selector::IStoneSelector* selector, StoneList& list,
                                  const selector::SelectType* selectType);

  bool sandDestroyed() const { return _sandDestroyed; }
  int sandCount() const { return _sandCount; }

 protected:
  std::string internalExecuteCycleEndMechanic() override;

 private:
  INJECT_DECLARE();

  core::controllers::bossFight::BossFightController* _bossFight = nullptr;
  LevelCounter* _counter = nullptr;
  GameField* _field = nullptr;
  generators::RandomGenerator* _random = nullptr;
  timeline::GameTimeline* _timeline = nullptr;
  bool _sandDestroyed = false;
  int _sandCount = 0;
  StoneList _sandList;
  FillList _selectedStones;
  CellList _aroundCells;
};

}  // namespace vantrel::game::controllers
