#pragma once
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "foundation/memory/Recycler.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/controllers/CycleStartEndMechanicBase.h"

namespace inject {
class Injector;
}
namespace vantrel::game {
class AbstractStonePathfinder;
class Explosion;
class FieldTable;
class GameCell;
class GameField;
}  // namespace vantrel::game
namespace vantrel::game::controllers {
class ClimbController;
class MirrorController;
}  // namespace vantrel::game::controllers
namespace vantrel::game::core::controllers::motion {
class MotionController;
}
namespace vantrel::game::data {
class Position;
}
namespace vantrel::game::stonesComponents {
class PlatformData;
}
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::core::controllers::platform {

class Platform;
namespace activation {
class BasePlatformActivationChecker;
}

// Groups of cells that travel along a path or turn about their start cell,
// carrying the cell objects with everything on them. A travelling platform
// moves only into holes and onto platform cells; the places it leaves become
// holes. Platforms that ask for it avoid each other's cells.
class PlatformController : public game::controllers::CycleStartEndMechanicBase {
 public:
  using PlatformPtr = std::shared_ptr<Platform>;
  using PlatformList = std::vector<PlatformPtr>;
  using PositionPtr = std::shared_ptr<data::Position>;
  using PositionList = std::vector<PositionPtr>;
  using CheckerPtr = std::shared_ptr<activation::BasePlatformActivationChecker>;
  using CellList = std::vector<GameCell*>;

  static constexpr const char* CHANNEL = "Platform";
  static constexpr const char* PLATFORM = "PLATFORM";
  // Blocked attempts a colliding platform makes in one run before it gives up.
  static constexpr int MAX_COLLISIONS = 50;

  // Move type to turning sign: clockwise 1, anticlockwise -1.
  static const std::map<int, int>& ROTATIONS();
  // Where the start cell stands after `index` path steps; none past the end
  // of a forward path.
  static PositionPtr getNextPosition(const Platform& platform, int index);
  // The row of a back-and-forth walk that `index` falls in: odd rows go back.
  static int getRow(int index, int length);

  PlatformController();
  ~PlatformController() override;

  virtual void initialise();
  virtual void destroy();
  virtual const PlatformList& platforms() const { return _platforms; }
  virtual void setupSource();
  // Does nothing while !takesHits(): the exploder skips the call then.
  virtual void update(Explosion& explosion);
  bool takesHits() const { return _canExecute; }
  virtual void buildPlatform(GameCell* cell, const std::shared_ptr<stonesComponents::PlatformData>& data);
  virtual void updateClones();
  virtual void updateCellsByClones();
  virtual stonesComponents::PlatformData* fundPlatform(int x, int y) const;
  virtual bool outActiveArea(Platform& platform) const;
  virtual bool availableMove(Platform& platform);
  virtual int stepsMove(Platform& platform);
  // Targets of every union cell for one step; none when the step cannot be
  // taken.
  virtual std::optional<PositionList> getMoveCandidates(Platform& platform, const PositionPtr& current,
                                                        const PositionPtr& next);
  // One turning step from where the previous planned step left the cells;
  // none when a target is off the table or a board cell of someone else.
  virtual std::optional<PositionList> getRoteteCadidates(Platform& platform);
  virtual bool availabeleNextCell(GameCell* cell, bool ignoreArea) const;
  virtual void compareMoveCandiadates();
  virtual std::optional<CellList> getCells(Platform& platform, const std::optional<CellList>& fallback) const;
  virtual CellList diffCells(const CellList& next, const CellList& current) const;
  virtual PlatformList getComparedPlatforms() const;
  virtual void moveCells();
  virtual void clearCheckers();
  virtual bool collidePlatforms(const CellList& cells) const;
  virtual void addCells(const CellList& cells);
  virtual void removeCells(const CellList& cells);
  virtual std::shared_ptr<GameCell> createCloneCell(GameCell& cell) const;
  virtual void moveCellData(const stonesComponents::PlatformData* data, const stonesComponents::PlatformData* other,
                            GameCell& from, GameCell& to) const;
  virtual activation::BasePlatformActivationChecker* getChecker(int kind) const;

  void cameraWasChanged() override;
  void executeCycleStartMechanic() override;

  // The last cycle end wrote only at the places it named to the fall step:
  // those its platforms left and took (true when none moved).
  bool lastEndNamed() const { return _lastEndNamed; }

  // Whether the check build's step compare makes its lists anew beside the kept ones.
  static bool remakesStepLists();

  // Why a platform's level data cannot be laid on this board; empty when it can.
  std::string invalidReason(GameCell& cell, const stonesComponents::PlatformData& data) const;

  // The cells taken while comparing moves; its nodes recycled, as every
  // cycle end fills it anew.
  std::unordered_set<GameCell*, std::hash<GameCell*>, std::equal_to<GameCell*>,
                     foundation::memory::RecyclingAllocator<GameCell*>>
      tempFilled;

 protected:
  std::string internalExecuteCycleEndMechanic() override;
  // Later platforms give up steps that would land where an earlier one
  // lands or where a platform stays put.
  void blockCoincidingTargets();
  // getCells into a kept list: false (the list untouched) where it gives the fallback.
  bool cellsInto(const Platform& platform, CellList& into) const;
  // collidePlatforms(diffCells(next, current)) without the list between.
  bool newCellsCollide(const CellList& next, const CellList& current) const;
  // compareMoveCandiadates' step lists, kept for their room between cycle ends.
  CellList _stepCells;
  CellList _nextCells;

  INJECT_DECLARE();

  inject::Injector* _injector = nullptr;
  GameField* _field = nullptr;
  FieldTable* _fieldTable = nullptr;
  motion::MotionController* _motionController = nullptr;
  game::controllers::MirrorController* _mirrorController = nullptr;
  game::controllers::ClimbController* _climbController = nullptr;
  AbstractStonePathfinder* _stoneFallController = nullptr;
  timeline::GameTimeline* _gameTimeline = nullptr;

  std::map<int, CheckerPtr> _checkers;
  PlatformList _platforms;
  PlatformList _moved;
  // The board positions' own layers as they stood when the run started, at
  // the places the run's moves read back.
  std::vector<std::shared_ptr<GameCell>> _clones;
  int _clonesWidth = 0;
  std::vector<std::size_t> _cloned;
  // Kept for their room: the cells a move holds, the places taken.
  std::vector<std::shared_ptr<GameCell>> _held;
  std::vector<std::pair<int, int>> _taken;
  PlatformList _compared;
  // A platform goes on hits or triggers: only then do explosions matter to update.
  bool _hitsCount = false;
  bool _lastEndNamed = true;

 private:
  void fillComparedPlatforms(PlatformList& compared) const;
  // Names the places the moved platforms left and took; false when the move
  // wrote elsewhere too (mirrored stones) or no fall step keeps answers.
  bool nameMovedPlaces() const;
};

}  // namespace vantrel::game::core::controllers::platform
