#pragma once
#include "display/animation/IAnimatable.h"
#include "foundation/Callback.h"
#include "foundation/Object.h"

namespace vantrel::state::tasks {

// The start-up load task that fills the armature pools: 30 armatures in
// every frame of the display clock until the pool is ready, then the
// analytics step "PreloaderTaskWarmUpStonesPool" and the completion.
class WarmUpArmaturePool : public foundation::Object, public lumen::animation::IAnimatable {
 public:
  static constexpr int PER_FRAME = 30;
  static constexpr const char* ANALYTICS_STEP = "PreloaderTaskWarmUpStonesPool";

  ~WarmUpArmaturePool() override;

  // Joins the current juggler; completes at once when the pool is ready.
  void start(foundation::Callback<void()> onComplete = foundation::Callback<void()>());
  void advanceTime(float time) override;
  // Built / queued, 1 when nothing is queued.
  double progress() const;
  bool completed() const { return _completed; }

 private:
  void finish();

  foundation::Callback<void()> _onComplete;
  bool _inJuggler = false;
  bool _completed = false;
};

}  // namespace vantrel::state::tasks
