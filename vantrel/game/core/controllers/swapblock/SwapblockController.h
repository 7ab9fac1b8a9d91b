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
class Explosion;
class GameCell;
class GameField;
class PathItem;
}  // namespace vantrel::game
namespace vantrel::game::stonesComponents {
class SwapblockData;
}
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::core::controllers::swapblock {

class Swapblock;
namespace activation {
class SwapblockBaseActivationChecker;
}

// Fences on cells that forbid some swap directions. Movable ones travel
// along their path cells when their period has passed; the stones stay.
class SwapblockController : public game::controllers::CycleStartEndMechanicBase {
 public:
  using SwapblockPtr = std::shared_ptr<Swapblock>;
  using SwapblockList = std::vector<SwapblockPtr>;
  using PathList = std::vector<std::shared_ptr<PathItem>>;
  using CheckerPtr = std::shared_ptr<activation::SwapblockBaseActivationChecker>;

  static constexpr const char* CHANNEL = "Swapblock";
  static constexpr const char* SWAPLOCK = "SWAPLOCK";

  // The path index reached after `next` steps on a path of `length` cells;
  // -1 past the end of a forward path.
  static int getNexIndex(int next, int length, int typeMove);

  SwapblockController();
  ~SwapblockController() override;

  virtual void initialise();
  virtual void destroy();
  virtual const SwapblockList& getSwapblocks() const { return _swapblocks; }
  virtual void setupSource();
  virtual void update(const std::vector<std::shared_ptr<Explosion>>& /*explosions*/) {}
  virtual void build(GameCell* cell);
  virtual PathList getMovePath(Swapblock& swapblock);
  // The same into `items` (left empty by the caller).
  void fillMovePath(Swapblock& swapblock, PathList& items);
  virtual bool outActiveArea(const Swapblock& swapblock) const;
  virtual bool availableMove(Swapblock& swapblock);
  virtual int stepsMove(Swapblock& swapblock);
  virtual void move();
  virtual activation::SwapblockBaseActivationChecker* getChecker(int kind) const;

  void cameraWasChanged() override;
  void executeCycleStartMechanic() override;

  // Why a movable block cannot travel on this board; empty when it can.
  std::string invalidReason(const stonesComponents::SwapblockData& data) const;

 protected:
  std::string internalExecuteCycleEndMechanic() override;

  INJECT_DECLARE();

  inject::Injector* _injector = nullptr;
  GameField* _field = nullptr;
  timeline::GameTimeline* _gameTimeline = nullptr;

  std::map<int, CheckerPtr> _checkers;
  SwapblockList _swapblocks;
  SwapblockList _moved;
  PathList _pathScratch;
};

}  // namespace vantrel::game::core::controllers::swapblock
