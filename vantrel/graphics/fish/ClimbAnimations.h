/*
 * Declares the climbers' variant of FieldAnimations, which replaces its timer start, stone test,
 * play step and selector.
 */
#pragma once
#include "vantrel/graphics/fish/FieldAnimations.h"

namespace vantrel::graphics::fish {

// Climbers show their active clip in turn.
class ClimbAnimations : public FieldAnimations {
 public:
  // startTimer() passes this to restartTimer() each time, so the delay is the same for every
  // round.
  static constexpr float DELAY_CRAFT = 4.0f;

  ClimbAnimations();
  ~ClimbAnimations() override;

  void startTimer() override;
  bool availablePlay(game::GameStone* stone, StoneWrapper* wrapper) override;
  void playView(StoneWrapper* wrapper) override;
  std::shared_ptr<game::selector::IStoneSelector> getSelector() override;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::graphics::fish
