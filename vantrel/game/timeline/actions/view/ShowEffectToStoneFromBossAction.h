#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions::view {

// The boss's effect flies to the stones it changed; carries what the view shows.
class ShowEffectToStoneFromBossAction : public BaseActionView {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;

  explicit ShowEffectToStoneFromBossAction(StoneList stones);
  ~ShowEffectToStoneFromBossAction() override;

  const StoneList& stones() const { return _stones; }

 private:
  StoneList _stones;
};

}  // namespace vantrel::game::timeline::actions::view
