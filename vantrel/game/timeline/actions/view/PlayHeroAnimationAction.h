#pragma once
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::hero::state {
class StateDescription;
}

namespace vantrel::game::timeline::actions::view {

// The heroes beside the board play a state (one of HeroState's descriptions).
class PlayHeroAnimationAction : public BaseActionView {
 public:
  explicit PlayHeroAnimationAction(const hero::state::StateDescription* heroState);
  ~PlayHeroAnimationAction() override;

  void execute() override;

  const hero::state::StateDescription* heroState() const { return _heroState; }

 private:
  const hero::state::StateDescription* _heroState;
};

}  // namespace vantrel::game::timeline::actions::view
