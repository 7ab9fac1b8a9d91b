#include "vantrel/game/timeline/actions/view/FlowersViewCreateAction.h"

#include <vector>

#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/selector/FLOWER_NO_CREATED.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/stonesComponents/FlowerColorsData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/FlowerGfx.h"
#include "vantrel/graphics/gfx/PlayAnimationData.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::game::timeline::actions::view {

FlowersViewCreateAction::FlowersViewCreateAction(std::shared_ptr<GameStone> stone) : _stone(std::move(stone)) {}
FlowersViewCreateAction::~FlowersViewCreateAction() = default;

selector::FLOWER_NO_CREATED& FlowersViewCreateAction::condition() {
  static selector::FLOWER_NO_CREATED notCreated;
  return notCreated;
}

void FlowersViewCreateAction::execute() {
  if (!factory) return;
  if (_stone) {
    play(_stone, 0);
    return;
  }
  if (!factory->field) return;
  std::vector<std::shared_ptr<GameStone>> flowers;
  factory->field->selectStones(&condition(),
                               selector::SelectType::ACTIVE_FIELD, nullptr, flowers);
  for (const auto& flower : flowers) play(flower, CREATE_DELAY);
}

void FlowersViewCreateAction::play(const std::shared_ptr<GameStone>& stone, float delay) {
  // The idle animations read the mark; it is the view's, not the model's.
  if (stone->flowerColors) stone->flowerColors->created = true;
  graphics::layers::StoneLayer* layer = factory->stonesLayer;
  if (!layer || !layer->hasViews()) return;
  // A flower that has no view yet (at a level's start the views come later)
  // gets one, so that its opening is not lost.
  auto wrapper = layer->findOrCreate(stone);
  if (!wrapper) return;
  wrapper->update();
  if (auto* flower = dynamic_cast<graphics::gfx::FlowerGfx*>(wrapper->view().get()))
    flower->playAnimation(graphics::gfx::PlayAnimationData(CREATE, delay));
}

}  // namespace vantrel::game::timeline::actions::view
