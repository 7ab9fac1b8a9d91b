#include "vantrel/game/timeline/actions/view/ConveyorMoveViewAction.h"

#include <algorithm>

#include "vantrel/game/core/controllers/conveyor/Conveyor.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/layers/conveyor/ConveyorLayer.h"

namespace vantrel::game::timeline::actions::view {

ConveyorMoveViewAction::ConveyorMoveViewAction(List moved) : _moved(std::move(moved)) {}
ConveyorMoveViewAction::~ConveyorMoveViewAction() = default;

float ConveyorMoveViewAction::getDuration() const {
  float longest = 0;
  for (const auto& conveyor : _moved)
    if (conveyor) longest = std::max(longest, static_cast<float>(std::max(conveyor->steps, 1)) * STEP_TIME);
  return longest;
}

void ConveyorMoveViewAction::execute() {
  if (!factory || !factory->conveyorLayer) return;
  for (const auto& conveyor : _moved)
    if (conveyor) factory->conveyorLayer->play(conveyor->union_(), conveyor->steps);
}

}  // namespace vantrel::game::timeline::actions::view
