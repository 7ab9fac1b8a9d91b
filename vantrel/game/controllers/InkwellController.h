#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/CycleStartEndMechanicBase.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel {
class FieldBuilderDO;
}
namespace vantrel::game {
class Explosion;
class GameCell;
class GameField;
class GameStone;
}  // namespace vantrel::game
namespace vantrel::game::core::controllers::motion {
class MotionController;
}
namespace vantrel::game::generators {
class MathRandomStone;
class RandomGenerator;
}
namespace vantrel::game::selector {
class FOR_INKWELL;
class INKWELL;
class INKWELL_CAN_SPAWN;
class IStoneSelector;
class SelectType;
}  // namespace vantrel::game::selector
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::controllers {

class InkController;

// Inkwells: every "move" inkwell turns an unblocked inkwell of the active
// area splashes ink on up to "count" stones of the active area, taking
// targets by a fixed order of kinds; a destroyed inkwell leaves ink on its
// own cell.
class InkwellController : public CycleStartEndMechanicBase {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;
  using SelectorGroup = std::vector<selector::IStoneSelector*>;

  static selector::INKWELL* inkwellSelector();
  static selector::INKWELL_CAN_SPAWN* inkwellCanSpawnSelector();
  static selector::FOR_INKWELL* forInkwellSelector();
  // Target groups, highest priority (1) first.
  static const std::vector<SelectorGroup>& INKWELLS_SELECTORS();

  InkwellController();
  ~InkwellController() override;

  bool doExecuteCycleEnd(const std::string& reason, int levelState) override;
  void cameraIsChanging() override;
  // A pending splash stays pending across the camera move.
  void cameraWasChanged() override {}

  virtual std::string spawnInk();
  // A destroyed inkwell leaves ink on its cell.
  virtual void updateInk(Explosion& explosion);
  // The stored kind updateInk looks at: the exploder skips the call for another.
  static bool updates(const StoneType* kind) { return kind == StoneType::INKWELL; }
  // Recounts the inkwells of the board when forced or already active.
  virtual void updateInkwellCount(bool force = false);
  // Boosters do not make inkwells splash.
  virtual void applyBoosterHandler() {}
  virtual void updateStonesForInkwell();
  virtual void updateSpawnedInkwells();
  virtual StoneList& updateStonesToSpawnByPriority(int maxCount);
  virtual void updateStonesToSpawnSetPriority(const SelectorGroup& group, int priority);
  virtual bool availableCheck(GameCell* cell, GameStone* stone);
  virtual StoneList& selectStones(selector::IStoneSelector* selector, const selector::SelectType* selectType,
                                  StoneList& list);

  // The level's settings, negative numbers reported and read as 1.
  int inkwellMove() const;
  int inkwellCount() const;

  const StoneList& inkwellsSpawned() const { return _inkwellsSpawned; }
  const StoneList& stonesToSpawn() const { return _stonesToSpawn; }
  const StoneList& stonesForInkwell() const { return _stonesForInkwell; }

 protected:
  std::string internalExecuteCycleEndMechanic() override;

 private:
  INJECT_DECLARE();

  void readSettings();
  // availableCheck without the look for the stone among those taken.
  bool mayTake(const GameCell* cell, GameStone* stone) const;
  // Room in the choice's lists for a board of `cells` places.
  void makeChoiceRoom(std::size_t cells);
  // Each candidate's cell, stone and availability, which no group changes:
  // false (the groups take the long way) when two candidates name one stone.
  bool prepareChoice();
  // Cuts _stonesToSpawn to its first maxCount after the shuffle and the
  // sort by priority, both run on places in the list rather than on the
  // stones: the same comparisons and draws as on the list itself.
  void keepFront(int maxCount);
  template <class Draw>
  void shuffleOrder(Draw&& draw);

  foundation::events::IEventDispatcher* _ed = nullptr;
  GameField* _field = nullptr;
  FieldBuilderDO* _builderDO = nullptr;
  InkController* _inkController = nullptr;
  core::controllers::motion::MotionController* _motionController = nullptr;
  generators::RandomGenerator* _random = nullptr;
  timeline::GameTimeline* _timeline = nullptr;
  void placeTouched(int x, int y) const;
  StoneList _stonesBeforeCameraMove;
  StoneList _inkwellStonesBeforeCameraMove;
  StoneList _inkwellsSpawned;
  StoneList _stonesToSpawn;
  StoneList _stonesForInkwell;
  StoneList _tempStones;
  // A choice's candidates, in the order of _stonesForInkwell, while
  // _prepared.
  struct Candidate {
    GameCell* cell;
    GameStone* stone;
    bool open;
    bool taken;
  };
  std::vector<Candidate> _candidates;
  bool _prepared = false;
  // The candidates' stones by address (open addressing, a power of two at
  // least twice the candidates; null free), to see that none comes twice.
  std::vector<const GameStone*> _seen;
  // The places of _stonesToSpawn in their shuffled and sorted order.
  std::vector<std::uint32_t> _order;
  // The game stream's draws of a shuffle, taken inline from a copy that the
  // stream then takes over: the same draws without a call for each.
  std::unique_ptr<generators::MathRandomStone> _shuffleStream;
  bool _breakOnSpawn = false;
  bool _settingsChecked = false;
  // The splash lists' spares were given room, once for the board: at its
  // set-up when it starts with inkwells.
  bool _sparesKept = false;
  int _move = 1;
  int _count = 1;
};

}  // namespace vantrel::game::controllers
