#pragma once

namespace vantrel::game::timeline {

// One thing the level's clock plays: executed at once or filed under a
// later frame.
class IGameTimelineAction {
 public:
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
};

}  // namespace vantrel::game::timeline
