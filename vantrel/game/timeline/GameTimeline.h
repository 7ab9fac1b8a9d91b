#pragma once
#include <memory>

#include "foundation/Object.h"

namespace vantrel::game::timeline {

class IGameTimelineAction;

// The level's clock of scheduled actions; the move cycle fills it in.
class GameTimeline : public foundation::Object {
 public:
  GameTimeline();
  ~GameTimeline() override;

  // Schedules the action `delay` seconds from now (plus its offset). The
  // clock itself comes with the move cycle; until then nothing is kept.
  virtual void addAction(std::shared_ptr<IGameTimelineAction> action, float delay);
  // Seconds of game time so far.
  virtual float getTime() const { return 0; }
};

}  // namespace vantrel::game::timeline
