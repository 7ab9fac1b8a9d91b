#include "vantrel/game/timeline/actions/view/FlowersViewCreateAction.h"

#include <vector>

#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/selector/FLOWER_NO_CREATED.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/stonesComponents/FlowerColorsData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"
#include "vantrel/graphics/gfx/PlayAnimationData.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::game::timeline::actions::view {

FlowersViewCreateAction::FlowersViewCreateAction(std::shared_ptr<GameStone> stone) : _stone(std::move(stone)) {}
FlowersViewCreateAction::~FlowersViewCreateAction() = default;

namespace {
// The flower's view (made when the board has none yet, as at a level's
// start), refreshed, shows its petals coming out after the delay.
void playCreation(ActionsFactory& factory, const std::shared_ptr<GameStone>& flower, float delay) {
  graphics::layers::StoneLayer* layer = factory.stonesLayer;
  if (!layer || !layer->hasViews()) return;
  auto wrapper = layer->findOrCreate(flower);
  if (!wrapper) return;
  wrapper->update();
  if (wrapper->view()) wrapper->view()->playAnimation(graphics::gfx::PlayAnimationData("create", delay));
}
}  // namespace

void FlowersViewCreateAction::execute() {
  if (!factory) return;
  if (_stone) {
    playCreation(*factory, _stone, 0);
    return;
  }
  if (!factory->field) return;
  // The views play their creation; what the model keeps is the flag.
  static selector::FLOWER_NO_CREATED notCreated;
  std::vector<std::shared_ptr<GameStone>> flowers;
  factory->field->selectStones(&notCreated, selector::SelectType::ACTIVE_FIELD, nullptr, flowers);
  for (const auto& flower : flowers) {
    if (flower->flowerColors) flower->flowerColors->created = true;
    playCreation(*factory, flower, CREATE_DELAY);
  }
}

}  // namespace vantrel::game::timeline::actions::view
