/*
 * Decides how the boss's labels depend on its stage, which is kept in the Hero and shared by all
 * its states. The stage-change states write it on entry, and the staged states read it when they
 * build their label.
 */
#include "vantrel/game/hero/antagonist/AntagonistStates.h"

#include "vantrel/game/hero/Hero.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/game/hero/state/StateDescription.h"

namespace vantrel::game::hero::antagonist {

AntagonistBaseState::AntagonistBaseState(Hero* hero, graphics::hero::CharacterAnimationView* view,
                                         const state::StateDescription* stateConfig)
    : BaseState(hero, view, stateConfig), _character(hero) {}
AntagonistBaseState::~AntagonistBaseState() = default;

// Without a character the label stays bare.
std::string AntagonistBaseState::animationLabelToPlay() const {
  return BaseState::animationLabelToPlay() + (_character ? _character->curStage() : std::string());
}

AntagonistLastActionToWinState::~AntagonistLastActionToWinState() = default;
// Calls BaseState directly to skip the parent's stage suffix.
std::string AntagonistLastActionToWinState::animationLabelToPlay() const { return BaseState::animationLabelToPlay(); }

ChangeState1to2::~ChangeState1to2() = default;
// The stage changes at the start of the animation, so it holds even if the animation is cut short
// or there is no view. "changeSTG12" itself plays without a suffix, and the IDLE that follows
// plays "characterPassiveIdleSTG2".
void ChangeState1to2::enterState() {
  if (character()) character()->curStage(HeroState::STG2);
  AntagonistBaseState::enterState();
}
std::string ChangeState1to2::animationLabelToPlay() const { return BaseState::animationLabelToPlay(); }

ChangeState2to3::~ChangeState2to3() = default;
void ChangeState2to3::enterState() {
  if (character()) character()->curStage(HeroState::STG3);
  AntagonistBaseState::enterState();
}
std::string ChangeState2to3::animationLabelToPlay() const { return BaseState::animationLabelToPlay(); }

}  // namespace vantrel::game::hero::antagonist
