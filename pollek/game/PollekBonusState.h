#pragma once
#include "vantrel/graphics/states/BonusState.h"

namespace pollek::game {

// The title's end-of-level bonus phase: the hero cheers on repeat while it
// runs, and each shown bonus plays one of four chords.
class PollekBonusState : public vantrel::graphics::states::BonusState {
 public:
  void start() override;
  void playSoundBonusAppear() override;

  // The chord the next bonus plays, an index into the four.
  static int nextChord();
};

}  // namespace pollek::game
