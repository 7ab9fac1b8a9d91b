#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::core::controllers::conveyor {
class Conveyor;
}

namespace vantrel::game::timeline::actions::view {

// Plays the belts' move on screen; STEP_TIME per cell of the longest move.
class ConveyorMoveViewAction : public BaseActionView {
 public:
  using List = std::vector<std::shared_ptr<core::controllers::conveyor::Conveyor>>;
  static constexpr float STEP_TIME = 0.25f;


  explicit ConveyorMoveViewAction(List moved);
  ~ConveyorMoveViewAction() override;

  float getDuration() const override;
  // Each moved belt runs its tiles once per cell of travel.
  void execute() override;
  const List& moved() const { return _moved; }

 private:
  List _moved;
};

}  // namespace vantrel::game::timeline::actions::view
