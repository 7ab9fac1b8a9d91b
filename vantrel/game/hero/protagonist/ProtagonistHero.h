#pragma once
#include "vantrel/game/hero/Hero.h"

namespace vantrel::game::hero::protagonist {

// The player's character: collects goal items and posters, cheers good
// moves, spawns the opponent level's bonuses and counts down the last moves.
class ProtagonistHero : public Hero {
 public:
  explicit ProtagonistHero(std::shared_ptr<graphics::hero::CharacterAnimationView> heroView);
  ~ProtagonistHero() override;

  void setupStates() override;
  void setupTransitions() override;
  lumen::display::Sprite* stoneContainer() override;
  lumen::display::Sprite* posterContainer() override;
  void destruct() override;
};

// One side of a level against the computer: only idles and takes damage.
class BossAIProtagonistHero : public ProtagonistHero {
 public:
  using ProtagonistHero::ProtagonistHero;
  ~BossAIProtagonistHero() override;

  const state::StateDescription* getDefaultState() const override;
  void setupStates() override;
  void setupTransitions() override;
};

}  // namespace vantrel::game::hero::protagonist
