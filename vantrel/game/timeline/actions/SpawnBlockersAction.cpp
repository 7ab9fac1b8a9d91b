/*
 * Turns chosen stones into boss blockers. From scheduling until execution the stones are locked
 * out of combinations; execution applies the blocker's parameters, updates the controllers stone
 * by stone, and then refreshes the counter for the blocker kind once. Last come the hero's spawn
 * event and the delayed effect on the same stones.
 */
#include "vantrel/game/timeline/actions/SpawnBlockersAction.h"

#include "foundation/events/IEventDispatcher.h"
#include "foundation/memory/Recycler.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/controllers/HornController.h"
#include "vantrel/game/controllers/InkController.h"
#include "vantrel/game/controllers/InkwellController.h"
#include "vantrel/game/controllers/MirrorController.h"
#include "vantrel/game/controllers/SandController.h"
#include "vantrel/game/controllers/WaterController.h"
#include "vantrel/game/core/controllers/bossFight/BossBlockerData.h"
#include "vantrel/game/core/controllers/bossFight/BossFightSpawnBlockers.h"
#include "vantrel/game/core/controllers/bossFight/StoneUtils.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/ShowEffectToStoneFromBossAction.h"

namespace vantrel::game::timeline::actions {

// Takes a pooled vector first and copies into it, so the caller's list stays untouched and the
// pooled room is reused.
SpawnBlockersAction::SpawnBlockersAction(std::shared_ptr<core::controllers::bossFight::BossBlockerData> blockerData,
                                         const StoneList& stones)
    : _blockerData(std::move(blockerData)), _stones(Spares::take()) {
  _stones.assign(stones.begin(), stones.end());
}
SpawnBlockersAction::~SpawnBlockersAction() { Spares::give(_stones); }

void SpawnBlockersAction::added() {
  // Without this lock a stone could be matched away between the boss's choice and the blocker's
  // arrival.
  for (const auto& stone : _stones)
    if (stone) stone->lockCombination = true;
}

void SpawnBlockersAction::execute() {
  using core::controllers::bossFight::StoneUtils;
  for (const auto& stone : _stones) {
    if (!stone) continue;
    // The cell is looked up now, not at scheduling, so the parameters go to the place where the
    // stone currently stands.
    GameCell* cell = factory->fieldTable->getCell(stone->posX(), stone->posY());
    if (_blockerData && _blockerData->params) StoneUtils::updateParams(*stone, cell, *_blockerData->params);
    // The controllers run after the parameters are set, so they see the stone as a blocker. This
    // step also runs when there are no parameters.
    factory->bossSpawnController->updateManagers(*stone);
    factory->mirrorController->updateStone(*stone, false);
    // Released only once the stone is fully set up; from here on it can be part of combinations
    // again.
    stone->lockCombination = false;
  }
  // The recount waits until the loop is done, so it covers all the new blockers. Without blocker
  // data, or with a kind not named below, no counter is refreshed, yet the event and the effect
  // still follow.
  const std::string kind = _blockerData ? _blockerData->typeFill : std::string();
  if (kind == "destroySand") {
    factory->sandController->updateSandCount(true);
  } else if (kind == "horn") {
    factory->hornController->updateHornCount(true);
  } else if (kind == "ink_element") {
    factory->inkController->updateInkElementsCount(false);
  } else if (kind == "inkwell") {
    factory->inkwellController->updateInkwellCount(true);
  } else if (kind == "water") {
    factory->waterController->updateWaterCount(true);
  }
  events::HeroEvent spawn(events::HeroEvent::PLAY, hero::HeroState::SPAWN_BLOCKER);
  factory->ed->dispatchEvent(spawn);
  factory->timeline->addAction(foundation::memory::makeRecycled<view::ShowEffectToStoneFromBossAction>(_stones), EFFECT_DELAY);
}

}  // namespace vantrel::game::timeline::actions
