/*
 * Plays the spread of ink from inkwells to cells as timed views. Filing the action starts the
 * splash effects and deactivates the field; running it deals the queued cells out to the inkwells
 * and files the flight, landing effect and redraw of each drop. The field is activated again after
 * the longest flight, under the same SPAWN_INK key that deactivated it.
 */
#include "vantrel/game/timeline/actions/InkwellSpawnInkAction.h"

#include <algorithm>

#include "foundation/memory/Recycler.h"
#include "vantrel/domain/InkwellSpawnData.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/NamedChangesCheck.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"
#include "vantrel/game/timeline/actions/view/ActivateFieldAction.h"
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"
#include "vantrel/game/timeline/actions/view/InkwellSpawnInkViewAction.h"
#include "vantrel/game/timeline/actions/view/PlayConcrateEffectAction.h"
#include "vantrel/game/timeline/actions/view/UpdateCellsAction.h"

namespace vantrel::game::timeline::actions {

InkwellSpawnInkAction::InkwellSpawnInkAction(std::shared_ptr<domain::InkwellSpawnData> inkwellsSpawnData)
    : _inkwellsSpawnData(std::move(inkwellsSpawnData)) {}
InkwellSpawnInkAction::~InkwellSpawnInkAction() = default;

void InkwellSpawnInkAction::added() {
  if (!factory || !factory->timeline || !_inkwellsSpawnData) return;
  for (const auto& inkwell : _inkwellsSpawnData->inkwells) {
    if (!inkwell) continue;
    factory->timeline->addAction(foundation::memory::makeRecycled<view::PlayConcrateEffectAction>(
                                     ConcreteEffect::INKWELL_SPREAD, inkwell->posX(), inkwell->posY(),
                                     inkwell->getLevel()),
                                 0);
  }
  factory->timeline->addAction(foundation::memory::makeRecycled<view::DeactivateFieldAction>(SPAWN_INK), 0);
}

void InkwellSpawnInkAction::execute() {
  // The ink's flights are views: the run writes no place of the board (the
  // cycle end wrote the ink and named it).
  NamedPlacesRun run(factory ? factory->fallController : nullptr);
#ifdef M3_FALL_NAMED_CHECK
  NamedChangesCheck check(factory ? factory->field : nullptr, factory ? factory->fallController : nullptr,
                          factory ? factory->timeline : nullptr, "the inkwells' spawn");
#endif
  if (!factory || !factory->timeline || !_inkwellsSpawnData) return;
  domain::InkwellSpawnData& data = *_inkwellsSpawnData;
  float longest = 0;
  for (const auto& inkwell : data.inkwells) {
    // Cells are dealt in queue order, up to count per inkwell. With count 3, two inkwells and five
    // cells, the first inkwell gets cells 1 to 3 and the second 4 and 5. The queue is consumed, so
    // these cells are gone from the shared data afterwards.
    for (int n = 0; n < data.count && !data.cells.empty(); ++n) {
      GameCell* cell = data.cells.front();
      data.cells.pop_front();
      // A null cell or inkwell files no flight but still uses up its turn, so the later inkwells
      // keep their own cells.
      if (cell && inkwell) longest = std::max(longest, showEffectToStoneFromInkwell(inkwell, cell));
    }
  }
  // With no flight filed, longest is still 0 and the field is activated without delay.
  factory->timeline->addAction(foundation::memory::makeRecycled<view::ActivateFieldAction>(SPAWN_INK), longest);
}

float InkwellSpawnInkAction::showEffectToStoneFromInkwell(const std::shared_ptr<GameStone>& inkwell, GameCell* cell) {
  GameTimeline& timeline = *factory->timeline;
  auto flight = foundation::memory::makeRecycled<view::InkwellSpawnInkViewAction>(inkwell, cell);
  // Read before filing, as the later delays are counted from it: a flight of 0.5 s puts the
  // landing effect at 0.5 s and the redraw at 0.7 s.
  const float duration = flight->getDuration();
  timeline.addAction(flight, 0);
  timeline.addAction(foundation::memory::makeRecycled<view::PlayConcrateEffectAction>(
                         ConcreteEffect::INK_CREATE_FROM_SPOT, cell->posX(), cell->posY(), 1),
                     duration);
  timeline.addAction(foundation::memory::makeRecycled<view::UpdateCellsAction>(cell), duration + UPDATE_CELL_DELAY);
  return duration;
}

}  // namespace vantrel::game::timeline::actions
