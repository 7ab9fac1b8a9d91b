#pragma once
#include <string>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::actions::view {

// The heroes beside the board play a state (one of HeroState).
class PlayHeroAnimationAction : public BaseActionView {
 public:
  explicit PlayHeroAnimationAction(std::string heroState);
  ~PlayHeroAnimationAction() override;

  void execute() override;

  const std::string& heroState() const { return _heroState; }

 private:
  std::string _heroState;
};

}  // namespace vantrel::game::timeline::actions::view
