#pragma once
#include <memory>

#include "vantrel/game/hero/antagonist/AntagonistHero.h"

namespace pollek::game::hero {

// The boss as this game has it: the engine's stages and blocker throws, and
// a damage state played at its current stage when the player hits it.
class PollekAntagonistHero : public vantrel::game::hero::antagonist::AntagonistHero {
 public:
  explicit PollekAntagonistHero(std::shared_ptr<vantrel::graphics::hero::CharacterAnimationView> heroView);
  ~PollekAntagonistHero() override;

  void setupStates() override;
  void setupTransitions() override;
};

}  // namespace pollek::game::hero
