#pragma once
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::actions::view {

// Starts or stops the hint timers and restarts the idle-animation
// countdowns. `resetHints` tells that the creator has reset the hint
// analysis as well: that is model state, so the creator resets it on every
// board and this action only shows.
class ToggleHintsLayerAction : public BaseActionView {
 public:
  // Seconds before the move, gravity and ice-cream hints show.
  static constexpr float HINT_DELAY = 5;

  ToggleHintsLayerAction(bool show, bool resetHints);
  ~ToggleHintsLayerAction() override;

  void execute() override;

  bool show() const { return _show; }
  bool resetHints() const { return _resetHints; }

 protected:
  virtual void activateHints();
  virtual void deactivateHints();

 private:
  // Hidden or shown, the idle animations count down afresh.
  void restartIdleAnimations();

  bool _show;
  bool _resetHints;
};

}  // namespace vantrel::game::timeline::actions::view
