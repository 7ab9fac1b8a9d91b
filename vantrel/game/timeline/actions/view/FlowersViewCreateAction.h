#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions::view {

// With a flower: plays its creation at once. Without: plays, after 0.5 s,
// the creation of every flower of the active area not yet shown, and marks
// them created.
class FlowersViewCreateAction : public BaseActionView {
 public:
  static constexpr float CREATE_DELAY = 0.5f;

  explicit FlowersViewCreateAction(std::shared_ptr<GameStone> stone = nullptr);
  ~FlowersViewCreateAction() override;
  void execute() override;

  const std::shared_ptr<GameStone>& stone() const { return _stone; }

 private:
  std::shared_ptr<GameStone> _stone;
};

}  // namespace vantrel::game::timeline::actions::view
