#include "vantrel/game/timeline/actions/view/ChestSpawnViewAction.h"

#include <any>
#include <string>

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/data/ChestExplostionData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/view/StoneViews.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/ChestGfx.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/EffectMovedLayer.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/tweens/TweenChest.h"

namespace vantrel::game::timeline::actions::view {

namespace {
// The flying clip's name, its room kept from spawn to spawn and given at
// the set-up: the longest names are past a string's own room.
constexpr std::size_t NAME_ROOM = 32;
std::string& clipName() {
  thread_local std::string name;
  return name;
}
}  // namespace

void ChestSpawnViewAction::keepRoom() {
  if (clipName().capacity() < NAME_ROOM) clipName().reserve(NAME_ROOM);
}

ChestSpawnViewAction::ChestSpawnViewAction(std::shared_ptr<data::ChestExplostionData> data) : _data(std::move(data)) {}
ChestSpawnViewAction::~ChestSpawnViewAction() = default;

void ChestSpawnViewAction::execute() {
  if (!_data || !_data->chest || !_data->spawedStone || !_data->targetCell) return;
  playSound(SOUND);
  const GameStone& chest = *_data->chest;
  const foundation::geom::Point from = graphics::layers::CellsLayer::getPointStatic(chest.posX(), chest.posY());
  const foundation::geom::Point to =
      graphics::layers::CellsLayer::getPointStatic(_data->targetCell->posX(), _data->targetCell->posY());
  // The chest's view gives the item's slot; the flight reads it once the chest has opened.
  if (graphics::StoneWrapper* wrapper = stoneViewOf(factory, &chest))
    _data->wrapper = wrapper->sharedFromThis<graphics::StoneWrapper>();
  graphics::layers::EffectMovedLayer* layer =
      factory && factory->effects ? factory->effects->stoneEffects() : nullptr;
  if (!layer) return;
  // Headless play has no clips: nothing flies.
  std::string& name = clipName();
  graphics::gfx::ChestGfx::animationNameInto(*_data->spawedStone, name);
  auto clip = graphics::layers::takeEffectClip(name, true);
  if (!clip) return;
  layer->addChild(clip);
  std::make_shared<graphics::tweens::TweenChest>()->start(clip, from, to, std::any(_data));
}

}  // namespace vantrel::game::timeline::actions::view
