#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/events/EventDispatcher.h"
#include "foundation/geom/Point.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::game {
class Direction;
class GameCell;
class GameField;
class GameStone;
}  // namespace vantrel::game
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

class MotionController;

// Plays one motion stone's planned steps on the timeline, one step action
// after another, and ends with the completion action. Lives as long as the
// actions that refer to it.
class MotionMove : public foundation::events::EventDispatcher {
 public:
  using SwapPtr = std::shared_ptr<stonesComponents::MotionSwap>;
  using Factory = std::shared_ptr<MotionMove> (*)(std::shared_ptr<GameStone> stone);

  static constexpr const char* TYPE_START = "_start";
  static constexpr const char* TYPE_LINE = "_line";
  static constexpr const char* TYPE_END = "_end";

  // The stone's rules must be a motion stone's (ArgumentError otherwise).
  explicit MotionMove(std::shared_ptr<GameStone> stone);
  ~MotionMove() override;

  // The move classes by registry name, as the game constants name them.
  static void registerMoveClass(const std::string& name, Factory factory);
  // Null for a name nobody registered.
  static std::shared_ptr<MotionMove> create(const std::string& name, std::shared_ptr<GameStone> stone);
  static const Direction* getDirection(const stonesComponents::MotionSwap& step, bool diagonals);

  virtual void nextMove();
  virtual float getDelay(const std::string& type) const;
  virtual void startMove(SwapPtr step);
  virtual float moveStones();
  virtual void finishMove();
  virtual void inFinish();
  virtual void unlockFall();
  virtual void setLock(GameCell* cell, bool value);
  virtual void hideStoneUnderPortal();
  virtual void addNextMoveAction(float offset);
  virtual float addPlayAnimationAction(const std::shared_ptr<GameStone>& stone, const std::string& animation,
                                       bool singleInQueue, float offset);
  virtual void setVisibleStone(const std::shared_ptr<GameStone>& stone, bool visible, float offset);
  virtual void updateLine() {}
  virtual foundation::geom::Point getPortalInViewMargin() const { return {-10, 31}; }
  virtual foundation::geom::Point getPortalOutViewMargin() const { return {-27, 34}; }
  virtual float getDelayPause() const { return 1.0f; }
  virtual float portalOutDuration() const { return 1.75f; }
  virtual std::map<std::string, float> getDelaysByType() const;

  const std::shared_ptr<GameStone>& motionStone() const { return _motionStone; }
  stones::MotionStoneInfo& info() const { return *_info; }

  GameField* field = nullptr;
  MotionController* motionController = nullptr;
  timeline::GameTimeline* gameTimeline = nullptr;
  timeline::ActionsFactory* actionFactory = nullptr;

 protected:
  INJECT_DECLARE();

  // The record's own list, which the controller may append to meanwhile.
  std::vector<SwapPtr>* _motionSwaps = nullptr;
  // The class's table, made once per class (each move would copy it).
  const std::map<std::string, float>* _delaysByType = nullptr;
  std::size_t _lastSwapsCount = 0;
  stones::MotionStoneInfo* _info = nullptr;
  SwapPtr _swap;
  std::shared_ptr<GameStone> _motionStone;
  std::shared_ptr<GameStone> _nextStone;
};

}  // namespace vantrel::game::core::controllers::motion
