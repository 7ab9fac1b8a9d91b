#pragma once
#include "vantrel/game/hero/Hero.h"

namespace vantrel::game::hero::antagonist {

// The boss: goes through the stages "STG1" to "STG3" as it is beaten, and
// most of its labels carry the current stage; throws blockers onto the board.
class AntagonistHero : public Hero {
 public:
  explicit AntagonistHero(std::shared_ptr<graphics::hero::CharacterAnimationView> heroView);
  ~AntagonistHero() override;

  void setupStates() override;
  void setupTransitions() override;
  lumen::display::Sprite* stoneContainer() override;
  lumen::display::Sprite* posterContainer() override;
  void destruct() override;
};

// The opponent's side of a level against the computer: only idles and takes damage.
class BossAIAntagonistHero : public AntagonistHero {
 public:
  using AntagonistHero::AntagonistHero;
  ~BossAIAntagonistHero() override;

  const state::StateDescription* getDefaultState() const override;
  void setupStates() override;
  void setupTransitions() override;
};

}  // namespace vantrel::game::hero::antagonist
