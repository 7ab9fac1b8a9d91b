#pragma once
#include <string>

#include "foundation/Object.h"
#include "vantrel/game/hero/state/IState.h"

namespace vantrel::graphics::hero {
class CharacterAnimationView;
}

namespace vantrel::game::hero {

namespace state {
class StateMachine;
}

// A state that plays its label on the hero's view: a repeating one loops, any
// other plays once and, when it ends, goes on to its follow-up state.
class BaseState : public foundation::Object, public state::IState {
 public:
  BaseState(state::StateMachine* hero, graphics::hero::CharacterAnimationView* heroLumenView,
            const state::StateDescription* stateConfig);
  ~BaseState() override;

  void destruct() override;
  void enterState() override;
  virtual void destroyCallBack();
  virtual std::string animationLabelToPlay() const;
  void exitState() override;
  const state::StateDescription* stateKey() const override;
  bool finished() const override;
  virtual void lumen_enterState();
  virtual void lumen_exitState();
  virtual void lumen_stateAniamtionCompletedHandle();

 protected:
  const state::StateDescription* _stateConfig;
  graphics::hero::CharacterAnimationView* _heroLumenView;
  state::StateMachine* _hero;
  bool _finished = false;
};

}  // namespace vantrel::game::hero
