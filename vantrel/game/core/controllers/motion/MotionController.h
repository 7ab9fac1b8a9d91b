#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/CycleEndMechanicBase.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel::game {
class Direction;
class Explosion;
class GameCell;
class GameField;
class GameStone;
class LevelCounter;
}  // namespace vantrel::game
namespace vantrel::game::camera {
class CameraController;
}
namespace vantrel::game::generators {
class RandomGenerator;
}
namespace vantrel::game::stones {
class MotionStoneInfo;
}
namespace vantrel::game::stonesComponents {
class MotionSwap;
}
namespace vantrel::game::timeline {
class ActionsFactory;
class GameTimeline;
}  // namespace vantrel::game::timeline

namespace vantrel::game::core::controllers::motion {

// The motion stones: every hit buys a stone one step along the road its start
// cell draws, through portals that keys open, up to a finish where it
// explodes. Hits become planned steps (MotionSwap), which a motion move plays.
class MotionController : public game::controllers::CycleEndMechanicBase {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;
  using SwapList = std::vector<std::shared_ptr<stonesComponents::MotionSwap>>;
  using CellList = std::vector<GameCell*>;

  static constexpr const char* CHANNEL = "Motion";
  static constexpr const char* MOTION_IN_PORTAL = "motion_in_portal";

  MotionController();
  ~MotionController() override;

  // The direction of the step from (c2X, c2Y) to (c1X, c1Y).
  static const Direction* getDirection(int c1X, int c1Y, int c2X, int c2Y, bool diagonals);
  // The stone's rules as a motion stone; null for any other stone.
  static stones::MotionStoneInfo* infoOf(const GameStone* stone);

  virtual void setupSource();
  virtual void update(Explosion& explosion);
  // The kind update looks at: the exploder skips the call for another.
  static bool updates(const StoneType* kind) { return kind == StoneType::MOTION; }
  virtual void updateMotion(GameStone* stone, bool exploded = false, bool inPortal = false);
  virtual void updateSwaps(GameStone* stone, SwapList& swaps, stones::MotionStoneInfo& info, bool exploded,
                           bool inPortal);
  virtual bool needHideStone(int x, int y) const;
  virtual GameCell* cellParent(const GameCell* cell) const;
  virtual void resetLevel(GameStone* stone);
  virtual void updateBlokedPriority(StoneList& stones);
  virtual bool isLockPortal(const GameCell* cell) const;
  virtual GameCell* findFreeOut(GameCell* portal) const;
  virtual int getNextIndex(const GameStone* stone) const;
  virtual GameCell* getPositionCell(const GameStone* stone) const;
  static stonesComponents::MotionSwap* getMotionByType(const SwapList& swaps, const std::string& type);
  virtual GameStone* lockMotionCell(GameCell* cell, GameStone* motion, stones::MotionStoneInfo& info);
  virtual bool stopWait(GameStone* motion, GameStone* holder);
  virtual void updateCellRoad(GameCell* cell);
  virtual void updateStone(GameStone* stone, GameCell* cell);
  virtual GameCell* findPortalOut(GameCell* cell) const;
  virtual bool roadFree(GameCell* cell) const;
  virtual CellList getForwardCells() const;
  virtual int getForwardCount(const GameStone* stone) const;
  static bool eatAvailable(const SwapList& swaps) { return swaps.empty(); }
  virtual bool availableMoveToNeigbour(const stones::MotionStoneInfo& info, const GameCell* current,
                                       const GameCell* next) const;
  virtual void incrementCycleWithoutMove() { ++_cycleWithoutMove; }
  virtual void resetCycleWithoutMove() { _cycleWithoutMove = 0; }
  virtual int getCycleWithoutMove() const { return _cycleWithoutMove; }
  virtual void updateMotionStones();
  // A camera change does not count as this mechanic's run.
  void cameraWasChanged() override {}

  const StoneList& motions() const { return _motions; }

 protected:
  std::string internalExecuteCycleEndMechanic() override;

  bool inActiveArea(const GameCell* cell) const;
  bool motionBlocker(GameCell* cell) const;
  static int roadLength(const stones::MotionStoneInfo& info);
  void emptyStone(GameCell* cell) const;

  INJECT_DECLARE();

  GameField* _field = nullptr;
  timeline::GameTimeline* _gameTimeline = nullptr;
  timeline::ActionsFactory* _actionFactory = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  camera::CameraController* _cameraController = nullptr;
  LevelCounter* _counter = nullptr;
  generators::RandomGenerator* _random = nullptr;

  // Lookups only: each motion cell (and portal-covered cell) to its element.
  std::unordered_map<const GameCell*, GameCell*> _cells;
  StoneList _motions;
  int _cycleWithoutMove = 0;
  // findPortalOut's list, kept for its room: asked at every step into a portal.
  mutable CellList _portalExits;
};

}  // namespace vantrel::game::core::controllers::motion
