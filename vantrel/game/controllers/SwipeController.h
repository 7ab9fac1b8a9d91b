#pragma once
#include <memory>
#include <unordered_set>
#include <vector>

#include "foundation/Object.h"
#include "foundation/geom/Point.h"
#include "inject/reflection/InjectDeclare.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace inject {
class Injector;
}
namespace vantrel::graphics::layers {
class StoneLayer;
}
namespace vantrel::game {
class Combination;
class Direction;
class GameField;
class GameStone;
class StoneType;
}  // namespace vantrel::game
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::controllers {

class SwipeBonusController;
struct SwipePath;

// Turns a drag from a swipe stone into a chain of like stones: which stone
// the finger points at, which stones may join, which could still be reached
// by some chain, and at release the combination the chain becomes.
class SwipeController : public foundation::Object {
 public:
  using StoneList = std::vector<GameStone*>;

  // A chain explodes only with this many stones besides the swipe stone.
  static constexpr int SWIPE_MIN_STONES = 2;
  static constexpr int MAX_ITERATIONS = 2500;
  static constexpr double SECTOR_RAD = 0.78539816339744830962;  // pi / 4

  SwipeController();
  ~SwipeController() override;

  virtual void startSwipe(GameStone* swipeStone);
  // Without a stone, the stone under the finger.
  virtual void nextSwipe(GameStone* stone);
  virtual void endSwipe();
  // Null without a swipe stone or with fewer than two stones. The list is
  // copied unless `copy` is false (the headless board passes false).
  virtual std::shared_ptr<Combination> createSwipeCombination(GameStone* swipeStone, const StoneList& list,
                                                              bool copy = true);
  virtual void updateView();
  virtual GameStone* getNextStone(GameStone* last);
  virtual bool isNeighbourAvailableStone(GameStone* stone) const;
  virtual void neighbourAvailableStones(GameStone* start);
  virtual void updateViewVisibleStones();
  virtual void findPath(GameStone* previous, SwipePath* node, const StoneType* kind, int depth);
  virtual void addStones(SwipePath* node);
  virtual bool availableNext(GameStone* stone) const;
  virtual void resetLastDirection() { _lastDirection = nullptr; }
  virtual bool swipeStarted() const { return _swipeStone != nullptr; }

  // Kinds: regular ones set a chain's kind, super ones join any chain.
  static bool freeType(const GameStone& stone);
  static const StoneType* getCurrentType(const StoneType* kind, const StoneType* stoneKind);
  static bool availableType(const StoneType* kind, const GameStone& stone);
  static bool availableStone(const GameStone& stone);
  static bool checkDistance(const GameStone& a, const GameStone& b);
  static bool noInParent(const SwipePath* node, const GameStone* stone);

  const StoneList& chain() const { return _list; }
  GameStone* swipeStone() const { return _swipeStone; }
  const StoneList& visibleStones() const { return _visibleStones; }
  // The finger, in the stone layer's coordinates; the layer's own point once
  // the first swipe has fetched the layer.
  foundation::geom::Point& localPoint() { return _localPoint ? *_localPoint : _ownPoint; }

  foundation::events::IEventDispatcher* _ed = nullptr;
  GameField* _field = nullptr;
  inject::Injector* _injector = nullptr;
  timeline::GameTimeline* _timeLine = nullptr;

 private:
  INJECT_DECLARE();

  GameStone* near(const GameStone& stone, const Direction* direction) const;
  void playSound(const char* id) const;

  std::shared_ptr<graphics::layers::StoneLayer> _stoneLayer;
  StoneList _list;
  std::shared_ptr<SwipeBonusController> _swipeBonus;
  GameStone* _swipeStone = nullptr;
  foundation::geom::Point* _localPoint = nullptr;
  foundation::geom::Point _ownPoint;
  int _pathCount = 0;
  std::unordered_set<GameStone*> _selected;
  std::unordered_set<GameStone*> _cacheNeighbour;
  const Direction* _lastDirection = nullptr;
  StoneList _visibleStones;
};

}  // namespace vantrel::game::controllers
