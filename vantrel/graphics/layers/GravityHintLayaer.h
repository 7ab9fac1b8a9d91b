#pragma once
#include "display/display/BaseLayer.h"
#include "display/game/Delayed.h"
#include "foundation/Callback.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/DisplayBackEnd.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel::game {
class FieldTable;
}

namespace vantrel::graphics::layers {

class CellsLayer;

// One clip draws an arrow on every board cell, pointing the way its stones
// fall: DELAY_AFTER_ACTIVE seconds after the hints go on, then every
// DELAY_REPEAT seconds until stopped.
class GravityHintLayaer : private DisplayBackEnd, public lumen::display::BaseLayer {
 public:
  static constexpr float DELAY_AFTER_ACTIVE = 5;
  static constexpr float DELAY_REPEAT = 10;
  static constexpr const char* CLIP = "gravityTip";

  GravityHintLayaer();
  ~GravityHintLayaer() override;

  void dispose() override;
  virtual void initialize() {}
  // A pending showing is not cancelled.
  virtual void startTimer(double delay);
  virtual void stopTimer();
  virtual void showGravityHint();
  virtual void createHintAnimations();

  int hintsShown() const { return _shown; }
  // The countdown as the hint toggle left it.
  bool timerRunning = false;
  double timerDelay = 0;
  int timerStarts = 0;

  INJECT_DECLARE();

 protected:
  game::FieldTable* _table = nullptr;
  CellsLayer* _cells = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;

 private:
  int _shown = 0;
  // The countdown is stopped and started on every move: its calls are kept
  // and started again rather than made and looked up in the engine.
  game::Delayed::Owned _show{game::Delayed::Callback0(this, &GravityHintLayaer::showGravityHint)};
};

}  // namespace vantrel::graphics::layers
