/*
 * Starts the flight of a chest item and queues its landing for the moment the flight is over. The
 * stone on the target cell is noted in added and handed to the landing action, which uses it to
 * tell whether the target has changed meanwhile.
 */
#include "vantrel/game/timeline/actions/ChestSpawnAction.h"

#include "foundation/memory/Recycler.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/data/ChestExplostionData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ChestSpawnEndAction.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"
#include "vantrel/game/timeline/actions/view/ChestSpawnViewAction.h"

namespace vantrel::game::timeline::actions {

ChestSpawnAction::ChestSpawnAction(std::shared_ptr<data::ChestExplostionData> data) : _data(std::move(data)) {}
ChestSpawnAction::~ChestSpawnAction() = default;

void ChestSpawnAction::added() { _targetStone = _data->targetCell->getStone(); }

void ChestSpawnAction::execute() {
  // Files the view and the spawn's end, and writes nowhere.
  NamedPlacesRun run(factory->fallController);
  auto view = foundation::memory::makeRecycled<view::ChestSpawnViewAction>(_data);
  factory->timeline->addAction(view, 0);
  // The delay is read from the view itself, so a change to the flight's length moves the landing
  // with it.
  factory->timeline->addAction(foundation::memory::makeRecycled<ChestSpawnEndAction>(_data, _targetStone), view->getDuration());
}

}  // namespace vantrel::game::timeline::actions
