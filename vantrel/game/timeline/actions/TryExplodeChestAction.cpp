#include "vantrel/game/timeline/actions/TryExplodeChestAction.h"

#include <string>

#include "foundation/Cc.h"
#include "foundation/ILogSink.h"
#include "foundation/memory/Recycler.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/controllers/ChestController.h"
#include "vantrel/game/data/ChestExplostionData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"
#include "vantrel/game/timeline/actions/SuccesExplodeChestAction.h"

namespace vantrel::game::timeline::actions {

namespace {
void successLine(std::string& out, const int* values) {
  out = std::string("Succes TryExplodeChestAction cycleStarted:") + (values[0] != 0 ? "true" : "false") +
        ", levelStatus:" + std::to_string(values[1]);
}
}  // namespace

TryExplodeChestAction::TryExplodeChestAction(std::shared_ptr<GameStone> chest) : _chest(std::move(chest)) {}
TryExplodeChestAction::~TryExplodeChestAction() = default;

void TryExplodeChestAction::added() {
  if (_registered) return;
  _registered = true;
  if (factory->chestController) factory->chestController->addWaitedChest(_chest);
}

bool TryExplodeChestAction::lockCycle() const {
  return factory && factory->chestController && factory->chestController->oldMode();
}

bool TryExplodeChestAction::waitIsHopeless() const {
  if (factory->timeline->cycleStarted()) return false;
  const LevelCounter* counter = factory->counter;
  if (!counter) return false;
  return counter->getValue(LevelCounter::HAS_MOVES) - counter->getValue(LevelCounter::MOVE_COUNT) <= 0;
}

bool TryExplodeChestAction::waitIsIdle() const {
  // The board is locked while a chest waits: with no cycle now, and none
  // since the last try found no room outside a cycle, nothing has changed
  // the board, and nothing will before the wait ends.
  const GameTimeline& timeline = *factory->timeline;
  return !timeline.cycleStarted() && _quietSince == timeline.cycleEndedCount();
}

void TryExplodeChestAction::execute() {
  controllers::ChestController& chests = *factory->chestController;
  GameTimeline& timeline = *factory->timeline;
  const auto status = [this]() { return factory->lCController ? factory->lCController->getStatus() : 0; };
  std::shared_ptr<Explosion> opened;
  const bool opponentMoving = factory->field->bossAIMove;
  // The try writes at the chest and at the cells it picks for the drop;
  // a cycle started from here writes further.
  NamedPlacesRun run(factory->fallController);
  run.touched(_chest->posX(), _chest->posY());
  if (!opponentMoving) {
    opened = chests.tryExplodeChest(_chest);
    for (const auto& spawned : chests.spawnedStones()) {
      if (const GameCell* cell = spawned->targetCell.get()) run.touched(cell->posX(), cell->posY());
      if (const GameStone* target = spawned->targetStone.get()) run.touched(target->posX(), target->posY());
    }
  }
  if (!opened) {
    const bool hopeless = !opponentMoving && waitIsHopeless();
    if (hopeless || (!opponentMoving && waitIsIdle())) {
      run.unnamed();
      // No move is left that could make room for the drop, or, with the
      // board locked while the chest waits, nothing else can: give the wait
      // up, and let a cycle weigh the goals so that the level ends or the
      // board opens again.
      Cc::warn("TryExplodeChestAction gives up chest x:" + std::to_string(_chest->posX()) + ",y:" +
               std::to_string(_chest->posY()) + (hopeless ? ": no moves left" : ": nothing can make room"));
      chests.removeWaitedChest(_chest);
      _chest->lockExplode = false;
      _chest->lockCombination = false;
      timeline.startCycle(2);
      return;
    }
    if (_loged) {
      Cc::log(std::string("Wait TryExplodeChestAction cycleStarted:") + (timeline.cycleStarted() ? "true" : "false") +
              ", levelStatus:" + std::to_string(status()));
    }
    _loged = false;
    _quietSince = opponentMoving || timeline.cycleStarted() ? -1 : timeline.cycleEndedCount();
    timeline.addAction(sharedFromThis<TryExplodeChestAction>(), RETRY_DELAY);
    return;
  }
  // The memory log writes the line only when it is read.
  Cc::logDeferred(foundation::DeferredLine{&successLine, {timeline.cycleStarted() ? 1 : 0, status(), 0, 0}});
  if (!timeline.cycleStarted()) {
    run.unnamed();
    timeline.startCycle(5);
  }
  timeline.addAction(foundation::memory::makeRecycled<SuccesExplodeChestAction>(_chest), controllers::ChestController::PAUSE_EXPLODE);
}

}  // namespace vantrel::game::timeline::actions
