#pragma once
#include <cstdint>

namespace vantrel::game::timeline {

// One thing the level's clock plays: executed at once or filed under a
// later frame.
class IGameTimelineAction {
 public:
  IGameTimelineAction() = default;
  // A copy may be of another class: it is looked at afresh.
  IGameTimelineAction(const IGameTimelineAction&) {}
  IGameTimelineAction& operator=(const IGameTimelineAction&) { return *this; }
  virtual ~IGameTimelineAction() = default;

  // Once, when the timeline takes the action.
  virtual void added() = 0;
  virtual void execute() = 0;
  // Seconds the action adds to the delay it was scheduled with.
  virtual float offset() const = 0;
  // Only presents; skipped on a headless board.
  virtual bool isView() const = 0;
  // While waiting on the timeline, the move cycle cannot end.
  virtual bool lockCycle() const = 0;
  virtual bool allowExecuteImmidiately() const = 0;

  // What the timeline makes of the action's class: the base classes below
  // mark it in their constructors, and the timeline works out any other
  // class once (0: not known yet).
  enum TimelineKind : std::uint8_t {
    KIND_KNOWN = 1,
    KIND_REPLAY = 2,  // a ReplayBaseAction
    // Recorded input: what the replay plays back in place of the player's hand.
    KIND_RECORDED_INPUT = 4,
    KIND_BASE = 8,  // a BaseAction
  };
  mutable std::uint8_t timelineKind = 0;
};

}  // namespace vantrel::game::timeline
