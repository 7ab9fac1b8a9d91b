#pragma once
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/controllers/CycleStartEndMechanicBase.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel::game {
class Explosion;
class GameCell;
class GameField;
class GameStone;
class LevelCounter;
class StoneCounter;
namespace data {
class ClimbStoneMoveData;
}
namespace generators {
class GeneratorContainer;
class RandomGenerator;
}  // namespace generators
namespace timeline {
class GameTimeline;
}
}  // namespace vantrel::game

namespace vantrel::game::controllers {

// Climbers: stones with the climb effect step one cell against gravity after
// every move, fly off through active exits at a cost of moves and appear on
// start cells when the generator says one is due.
class ClimbController : public CycleStartEndMechanicBase {
 public:
  using StonePtr = std::shared_ptr<GameStone>;
  using StoneList = std::vector<StonePtr>;
  using CellPtr = std::shared_ptr<GameCell>;
  using CellList = std::vector<CellPtr>;
  using MoveList = std::vector<std::shared_ptr<data::ClimbStoneMoveData>>;
  using ExplosionList = std::vector<std::shared_ptr<Explosion>>;
  // Every active climb cell and every cell of its area, each with the climb
  // cell it belongs to; kept in insertion order so that walks are repeatable.
  using CellMap = std::vector<std::pair<GameCell*, GameCell*>>;

  // The most cells a climber's step may pass over.
  static constexpr int MAX_ITERATION = 10;
  // Attempts a blocked climber gets in one cycle.
  static constexpr int MAX_PAUSE = 9;

  ClimbController();
  ~ClimbController() override;

  virtual void initialise();
  virtual void destroy();
  // The stones spawned by the explosions' children (kept, not read).
  virtual void update(const ExplosionList& explosions);
  // Rebuilds the climb map from the board.
  virtual void setupSource();
  // The board copy's controller takes the level's climb cells before a
  // trial move, as the copy's own cells.
  virtual void copyStateFrom(const ClimbController& real);
  // Activates the climb cell, rebuilds the map and lets climbers appear.
  virtual void activateCell(GameCell& cell);
  virtual const CellMap& cells() const { return _cells; }
  // The fly-off explosions of climbers on active exits; they leave `climbers`.
  virtual ExplosionList getFlyStones(StoneList& climbers, std::vector<GameCell*>& exits);
  virtual MoveList getMotionStones(const StoneList& climbers);
  virtual GameCell* getRoadCell(GameCell& cell, int count);
  virtual StoneList getSpawnList();
  virtual bool availableMove(GameCell& cell);
  // Closes the start cells below the exit.
  virtual void desproySpawns(GameCell& exit);
  // The start cells a climber may appear on this cycle, in their random
  // order; the list is the controller's own, refilled by each call.
  virtual const CellList& getSpawnCells();
  virtual void pushCell(GameCell* cell, CellList& plain, CellList& bonus);
  virtual bool checkSpawnCell(const GameStone* stone) const;

  // The climb cell the cell belongs to, or null.
  GameCell* climbCellOf(const GameCell* cell) const;
  // Its last cycle-end run told the fall step every place it wrote at.
  bool lastEndNamed() const { return _endNamed; }

 protected:
  std::string internalExecuteCycleEndMechanic() override;

 private:
  INJECT_DECLARE();

  void mapCell(GameCell* cell, GameCell* climbCell);
  void eraseCell(const GameCell* cell);

  GameField* _field = nullptr;
  LevelCounter* _counter = nullptr;
  generators::GeneratorContainer* _generator = nullptr;
  StoneCounter* _stoneCounter = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  generators::RandomGenerator* _random = nullptr;
  timeline::GameTimeline* _gameTimeline = nullptr;
  std::optional<std::unordered_map<const GameStone*, bool>> _ignore;

 protected:
  CellMap _cells;

 private:
  StoneList _selectCache;
  // Scratch of setupSource and getSpawnCells, emptied after each use.
  StoneList _scratchStones;
  CellList _scratchPlain;
  CellList _scratchBonus;
  // What getSpawnCells answers; getSpawnList empties it after reading.
  CellList _spawnCells;
  bool _endNamed = false;
};

}  // namespace vantrel::game::controllers
