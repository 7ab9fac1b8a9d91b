#include "vantrel/game/timeline/actions/view/ChestSpawnEndViewAction.h"

#include <string>
#include <utility>

#include "foundation/memory/Recycler.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/KeptRoom.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/FlowersViewCreateAction.h"
#include "vantrel/game/timeline/actions/view/ShowEffectAnimationAction.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::game::timeline::actions::view {

ChestSpawnEndViewAction::ChestSpawnEndViewAction(std::shared_ptr<GameStone> spawedStone,
                                                 std::shared_ptr<GameStone> oldStone)
    : _spawedStone(std::move(spawedStone)), _oldStone(std::move(oldStone)) {}
ChestSpawnEndViewAction::~ChestSpawnEndViewAction() = default;

namespace {
// Landings at once, with room to spare: a cascade's chests seldom drop more.
constexpr std::size_t LANDINGS_ROOM = 64;
// The burst's name is past a string's own room: made once, with the set-up.
const std::string& landingName() {
  static const std::string landing(ChestSpawnEndViewAction::LANDING_EFFECT);
  return landing;
}
}  // namespace

void ChestSpawnEndViewAction::keepRoom() {
  // A landing and its burst alive together (their blocks may share a size
  // class).
  static const std::string none;
  keptRoom::keepIdleBlocks({keptRoom::blockBytes<ChestSpawnEndViewAction>(nullptr, nullptr),
                            keptRoom::blockBytes<ShowEffectAnimationAction>(0, 0, none, 0.f)},
                           LANDINGS_ROOM);
  landingName();
}

void ChestSpawnEndViewAction::execute() {
  if (!factory || !_spawedStone || !_oldStone) return;
  graphics::layers::StoneLayer* layer = factory->stonesLayer;
  if (layer && layer->hasViews()) {
    layer->removeWrapper(_oldStone.get(), true);
    layer->findOrCreate(_spawedStone);
  }
  if (!factory->timeline) return;
  factory->timeline->addAction(foundation::memory::makeRecycled<ShowEffectAnimationAction>(
                                   _oldStone->posX(), _oldStone->posY(), landingName(), 0.f),
                               0);
  if (_spawedStone->stoneType() == StoneType::FLOWER)
    factory->timeline->addAction(foundation::memory::makeRecycled<FlowersViewCreateAction>(_spawedStone), 0);
}

}  // namespace vantrel::game::timeline::actions::view
