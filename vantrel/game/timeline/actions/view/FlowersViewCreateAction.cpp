#include "vantrel/game/timeline/actions/view/FlowersViewCreateAction.h"

#include <vector>

#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/selector/FLOWER_NO_CREATED.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/stonesComponents/FlowerColorsData.h"
#include "vantrel/game/timeline/ActionsFactory.h"

namespace vantrel::game::timeline::actions::view {

FlowersViewCreateAction::FlowersViewCreateAction(std::shared_ptr<GameStone> stone) : _stone(std::move(stone)) {}
FlowersViewCreateAction::~FlowersViewCreateAction() = default;

void FlowersViewCreateAction::execute() {
  if (_stone || !factory || !factory->field) return;
  // The views play their creation; what the model keeps is the flag.
  static selector::FLOWER_NO_CREATED notCreated;
  std::vector<std::shared_ptr<GameStone>> flowers;
  factory->field->selectStones(&notCreated, selector::SelectType::ACTIVE_FIELD, nullptr, flowers);
  for (const auto& flower : flowers)
    if (flower->flowerColors) flower->flowerColors->created = true;
}

}  // namespace vantrel::game::timeline::actions::view
