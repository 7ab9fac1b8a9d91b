#pragma once
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/states/BonusState.h"

namespace pollek::graphics::states {

// The title's play-out of a won level: the hero repeats its last-move
// animation, and the bonuses appear to one of four chords.
class PollekBonusState : public vantrel::graphics::states::BonusState {
 public:
  PollekBonusState();
  ~PollekBonusState() override;

  void start() override;
  void playSoundBonusAppear() override;

 private:
  INJECT_DECLARE();
};

}  // namespace pollek::graphics::states
