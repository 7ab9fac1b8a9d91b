#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/controllers/CycleStartEndMechanicBase.h"

namespace inject {
class Injector;
}
namespace vantrel::game {
class AbstractStonePathfinder;
class Direction;
class Explosion;
class FieldTable;
class GameCell;
class GameField;
class PathItem;
}  // namespace vantrel::game
namespace vantrel::game::controllers {
class ClimbController;
class MirrorController;
class PosterController;
}  // namespace vantrel::game::controllers
namespace vantrel::game::core::controllers::motion {
class MotionController;
}
namespace vantrel::game::data {
class Poster;
class Position;
}  // namespace vantrel::game::data
namespace vantrel::game::selector {
class LOCK;
}
namespace vantrel::game::stonesComponents {
class ConveyorData;
class PortalPosition;
}  // namespace vantrel::game::stonesComponents
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::core::controllers::conveyor {

class Conveyor;
class ConveyorDirections;
namespace activation {
class ConveyorBaseActivationChecker;
}

// Belts of cells along closed paths. When a belt is set off every stone on
// it travels the same number of cells, with the movable layers of its cell,
// and the mechanics that read the board are rebuilt afterwards.
class ConveyorController : public game::controllers::CycleStartEndMechanicBase {
 public:
  using ConveyorPtr = std::shared_ptr<Conveyor>;
  using ConveyorList = std::vector<ConveyorPtr>;
  using PositionList = std::vector<std::shared_ptr<data::Position>>;
  using PathList = std::vector<std::shared_ptr<PathItem>>;
  using CheckerPtr = std::shared_ptr<activation::ConveyorBaseActivationChecker>;

  static constexpr const char* CHANNEL = "Conveyor";
  static constexpr const char* CONVEYOR = "CONVEYOR";

  // Accepts "lock" stones, which hold a belt still.
  static selector::LOCK* block();
  // The direction of the portal's mouth side of the belt; LEFT when the
  // portal is not on the path.
  static const Direction* getPortalDirrection(const PositionList& path, const data::Position& portal);
  // The straight direction from one position towards another; none for a
  // diagonal or equal positions.
  static const Direction* getDirection(const data::Position& from, const data::Position& to);

  ConveyorController();
  ~ConveyorController() override;
  // It keeps pointers into its own checkers.
  ConveyorController(const ConveyorController&) = delete;
  ConveyorController& operator=(const ConveyorController&) = delete;

  virtual void initialise();
  virtual void destroy();
  virtual const ConveyorList& getConveyors() const { return _conveyors; }
  virtual void setupSource();
  // Does nothing while !takesHits(): the exploder skips the call then.
  virtual void update(Explosion& explosion);
  bool takesHits() const { return _canExecute && _reactive; }
  virtual void buildConveyor(GameCell* cell, const std::shared_ptr<stonesComponents::ConveyorData>& data);
  virtual PathList getMovePath(Conveyor& conveyor, int x, int y);
  // getMovePath into a kept list (the stone's own), emptied first.
  void fillMovePath(Conveyor& conveyor, int x, int y, PathList& items);
  // Makes sure of `count` kept belt lists with a belt path's room.
  static void keepBeltLists(std::size_t count);
  virtual bool oneInActiveArea() const;
  virtual bool outActiveArea(const std::vector<GameCell*>& cells) const;
  // False when a cell holds a "lock" stone or no stone at all: an empty
  // cell would lose or duplicate a stone on the way round.
  virtual bool freePath(const std::vector<GameCell*>& cells) const;
  virtual bool availableMove(Conveyor& conveyor);
  virtual int stepsMove(Conveyor& conveyor);
  virtual void moveStones();
  virtual void moveCellData(const stonesComponents::ConveyorData& data, GameCell& from, GameCell& to);
  virtual std::shared_ptr<GameCell> createCloneCell(const stonesComponents::ConveyorData& data, GameCell& cell);
  virtual activation::ConveyorBaseActivationChecker* getChecker(int kind) const;
  virtual std::shared_ptr<ConveyorDirections> getConveyorDirections(int index, const PositionList& path) const;

  void cameraWasChanged() override;
  // Reads the board and files the field's view lock only: it writes at no
  // place (the fall step keeps its answers over it).
  void executeCycleStartMechanic() override;
  // The last cycle end told the fall step every place it wrote at: it
  // moved no belt, or it named every cell of the belts it moved.
  bool lastEndNamed() const { return _lastEndNamed; }

  // Why a belt's level data cannot be laid on this board; empty when it can.
  std::string invalidReason(GameCell& cell, const stonesComponents::ConveyorData& data) const;

 protected:
  std::string internalExecuteCycleEndMechanic() override;
  // Names to the fall step every cell of the moved belts; false when the
  // move wrote where it cannot name.
  bool nameMovedPlaces() const;

  INJECT_DECLARE();

  inject::Injector* _injector = nullptr;
  GameField* _field = nullptr;
  FieldTable* _fieldTable = nullptr;
  motion::MotionController* _motionController = nullptr;
  game::controllers::ClimbController* _climbController = nullptr;
  game::controllers::MirrorController* _mirrorController = nullptr;
  game::controllers::PosterController* _posterController = nullptr;
  AbstractStonePathfinder* _stoneFallController = nullptr;
  timeline::GameTimeline* _gameTimeline = nullptr;

  std::map<int, CheckerPtr> _checkers;
  activation::ConveyorBaseActivationChecker* _activity = nullptr;
  activation::ConveyorBaseActivationChecker* _trigger = nullptr;
  // Some belt moves when an explosion or a trigger sets it off.
  bool _reactive = false;
  ConveyorList _conveyors;
  ConveyorList _moved;
  bool _lastEndNamed = false;
};

}  // namespace vantrel::game::core::controllers::conveyor
