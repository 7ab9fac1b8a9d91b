#pragma once
#include <string>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::actions::view {

// Stands in for the board screen's hero animation (a hero state of HeroState).
class PlayHeroAnimationAction : public BaseActionView {
 public:
  explicit PlayHeroAnimationAction(std::string heroState);
  ~PlayHeroAnimationAction() override;

  const std::string& heroState() const { return _heroState; }

 private:
  std::string _heroState;
};

}  // namespace vantrel::game::timeline::actions::view
