#pragma once
#include "display/game/Delayed.h"
#include "vantrel/graphics/layers/HintsLayerParticled.h"

namespace pollek::graphics::layers {

// The title's hints: near the end of a level (at most REQUIREMENT_MOVES
// moves left and the goals nearly reached) the goal hint follows the hint
// timer's start by a second.
class PollekHintsLayer : public vantrel::graphics::layers::HintsLayerParticled {
 public:
  static constexpr int REQUIREMENT_MOVES = 5;
  static constexpr float REQUIREMENT_DELAY = 1;

  PollekHintsLayer();
  ~PollekHintsLayer() override;

  void startTimer(double delay) override;

 private:
  // Made once: the timer starts on every move, and a callback made afresh
  // allocates its closure.
  const vantrel::game::Delayed::Callback0 _hint{static_cast<HintsLayerParticled*>(this),
                                                &HintsLayerParticled::showRequirementHint};
};

}  // namespace pollek::graphics::layers
