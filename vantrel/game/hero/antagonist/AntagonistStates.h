#pragma once
#include <string>

#include "vantrel/game/hero/BaseState.h"

namespace vantrel::game::hero {
class Hero;
}

namespace vantrel::game::hero::antagonist {

// Plays its label joined with the opponent's current stage ("characterPassiveIdle" + "STG1").
class AntagonistBaseState : public BaseState {
 public:
  AntagonistBaseState(Hero* hero, graphics::hero::CharacterAnimationView* view,
                      const state::StateDescription* stateConfig);
  ~AntagonistBaseState() override;

  std::string animationLabelToPlay() const override;

 protected:
  Hero* character() const { return _character; }

 private:
  Hero* _character;
};

// Plays its label alone, whatever the stage.
class AntagonistLastActionToWinState : public AntagonistBaseState {
 public:
  using AntagonistBaseState::AntagonistBaseState;
  ~AntagonistLastActionToWinState() override;

  std::string animationLabelToPlay() const override;
};

// Moves the opponent to "STG2" before its animation starts.
class ChangeState1to2 : public AntagonistBaseState {
 public:
  using AntagonistBaseState::AntagonistBaseState;
  ~ChangeState1to2() override;

  void enterState() override;
  std::string animationLabelToPlay() const override;
};

// Moves the opponent to "STG3" before its animation starts.
class ChangeState2to3 : public AntagonistBaseState {
 public:
  using AntagonistBaseState::AntagonistBaseState;
  ~ChangeState2to3() override;

  void enterState() override;
  std::string animationLabelToPlay() const override;
};

}  // namespace vantrel::game::hero::antagonist
