/*
 * Overrides how a shuffle's start action is made and prepares other actions ahead of play, so that
 * their first use in a move finds the work done.
 */
#include "pollek/game/PollekActionsFactory.h"

#include "foundation/memory/Recycler.h"
#include "inject/reflection/ClassBuilder.h"
#include "pollek/game/PollekShuffleStartAction.h"
#include "vantrel/game/timeline/actions/MotionMoveAction.h"
#include "vantrel/game/timeline/actions/ShuffleAction.h"
#include "vantrel/game/timeline/actions/view/ChestSpawnEndViewAction.h"

namespace pollek::game {

// The metadata and the method call both spell prepareActions; a rename must change both strings
// together.
INJECT_EXTERNAL_CLASS(PollekActionsFactory, "com.tramlo.pollek.game.PollekActionsFactory",
                      "com.tramlo.vantrel.game.timeline.ActionsFactory",
                      R"({"methods":[{"name":"prepareActions","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .method("prepareActions", &PollekActionsFactory::prepareActions);

void PollekActionsFactory::prepareActions() {
  // Takes this factory itself, so it belongs after injection and not in a constructor.
  vantrel::game::timeline::actions::MotionMoveAction::prepare(*this);
  vantrel::game::timeline::actions::view::ChestSpawnEndViewAction::keepRoom();
}

// The action gets its own list from spareCopy, and passes through init before the caller receives
// it.
std::shared_ptr<vantrel::game::timeline::BaseAction> PollekActionsFactory::createShuffleStartAction(
    const StoneList& stones) {
  // A recycled block: a shuffle comes with every board that runs out of moves.
  return init(foundation::memory::makeRecycled<PollekShuffleStartAction>(
      vantrel::game::timeline::actions::ShuffleAction::spareCopy(stones)));
}

}  // namespace pollek::game
