#pragma once
#include "display/animation/IAnimatable.h"
#include "vantrel/state/loadTasks/AbstractLoadTask.h"

namespace lumen::animation {
class Juggler;
}

namespace vantrel::state::loadTasks {

// Fills one pool ahead of play, a frame's worth at a time on the display
// clock, so that the loading screen keeps moving. The kinds say which pool.
class WarmUpPoolTask : public AbstractLoadTask, public lumen::animation::IAnimatable {
 public:
  ~WarmUpPoolTask() override;

  bool backgroundTask() const override { return true; }
  void loadInternal() override;
  // Leaves the clock: a destroyed task never warms again.
  void destroy() override;
  void advanceTime(float /*time*/) override { onEnterFrame(); }

 protected:
  // Ready, or nothing queued that would ever make it ready.
  virtual bool nothingToWarm() const = 0;
  virtual bool poolReady() const = 0;
  virtual void warmUpNext() = 0;
  virtual int warmedUpCount() const = 0;
  virtual int totalCount() const = 0;
  virtual const char* step() const = 0;

 private:
  void onEnterFrame();
  void listen(bool on);

  lumen::animation::Juggler* _juggler = nullptr;
};

}  // namespace vantrel::state::loadTasks
