#pragma once
#include <memory>

#include "vantrel/game/hero/protagonist/ProtagonistHero.h"

namespace pollek::game::hero {

// The player's character as this game has it: besides the engine's states it
// answers clicks, walks in and out beside the board, and loops its winning
// move through the end-of-level bonus.
class PollekProtagonistHero : public vantrel::game::hero::protagonist::ProtagonistHero {
 public:
  explicit PollekProtagonistHero(std::shared_ptr<vantrel::graphics::hero::CharacterAnimationView> heroView);
  ~PollekProtagonistHero() override;

  void setupStates() override;
  void setupTransitions() override;
};

}  // namespace pollek::game::hero
