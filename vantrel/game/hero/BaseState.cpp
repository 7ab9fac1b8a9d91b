/*
 * Ties one state description to one animation view. Entering plays the label, and the end of a
 * one-shot animation marks the state finished and asks the machine for the follow-up. Leaving has
 * the view drop its completion callback, so an interrupted animation does not go on to the
 * follow-up.
 */
#include "vantrel/game/hero/BaseState.h"

#include <memory>
#include <optional>

#include "vantrel/game/hero/state/StateDescription.h"
#include "vantrel/game/hero/state/StateMachine.h"
#include "vantrel/graphics/hero/CharacterAnimationView.h"

namespace vantrel::game::hero {

BaseState::BaseState(state::StateMachine* hero, graphics::hero::CharacterAnimationView* heroLumenView,
                     const state::StateDescription* stateConfig)
    : _stateConfig(stateConfig), _heroLumenView(heroLumenView), _hero(hero) {}
BaseState::~BaseState() = default;

const state::StateDescription* BaseState::stateKey() const { return _stateConfig; }
bool BaseState::finished() const { return _finished; }
void BaseState::destruct() {}

void BaseState::enterState() {
  if (_heroLumenView) lumen_enterState();
  // Reset on entry because the same object is entered again after it has finished.
  _finished = false;
}

void BaseState::exitState() {
  if (_heroLumenView) lumen_exitState();
}

std::string BaseState::animationLabelToPlay() const { return _stateConfig ? _stateConfig->animationToPlay : ""; }

void BaseState::lumen_enterState() {
  if (_stateConfig && _stateConfig->repeat) {
    _heroLumenView->playStateAnimation(animationLabelToPlay());
    return;
  }
  // The view may outlive the machine that dropped this state.
  std::weak_ptr<BaseState> self = sharedFromThis<BaseState>();
  // The label is built here, on entry, so an override sees the stage of that moment and a later
  // stage change does not alter it.
  _heroLumenView->playStateAnimation(animationLabelToPlay(), false, [self] {
    if (auto state = self.lock()) state->lumen_stateAniamtionCompletedHandle();
  });
}

void BaseState::lumen_exitState() { _heroLumenView->deleteCompleteCallback(); }

void BaseState::lumen_stateAniamtionCompletedHandle() { destroyCallBack(); }

void BaseState::destroyCallBack() {
  // Set before the transition, so finished() already answers true while the machine switches. A
  // null follow-up is passed on as null.
  _finished = true;
  if (_hero) _hero->transitionToState(_stateConfig ? _stateConfig->stateOnDestroy : nullptr);
}

}  // namespace vantrel::game::hero
