/*
 * Shows ink flying from an inkwell to a target cell. execute starts the flight in the effects
 * layer, while getDuration computes its length in time from the same two positions, so both must
 * keep using the same cell points.
 */
#include "vantrel/game/timeline/actions/view/InkwellSpawnInkViewAction.h"

#include "foundation/geom/Point.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/tweens/TweenFireball.h"

namespace vantrel::game::timeline::actions::view {

InkwellSpawnInkViewAction::InkwellSpawnInkViewAction(std::shared_ptr<GameStone> inkwell, GameCell* targetCell)
    : _inkwell(std::move(inkwell)), _targetCell(targetCell) {}
InkwellSpawnInkViewAction::~InkwellSpawnInkViewAction() = default;

// DURATION acts as time per unit of distance, so a flight twice as far takes twice as long, and
// one from a cell to itself takes 0.
float InkwellSpawnInkViewAction::flightTime(int fromX, int fromY, int toX, int toY) {
  using graphics::layers::CellsLayer;
  // The same sum the flight makes of its two points.
  return foundation::geom::Point::distance(CellsLayer::getPointStatic(fromX, fromY),
                                           CellsLayer::getPointStatic(toX, toY)) *
         graphics::tweens::TweenFireball::DURATION;
}

float InkwellSpawnInkViewAction::getDuration() const {
  // With either end absent the time is 0, matching execute, which then shows nothing.
  if (!_inkwell || !_targetCell) return 0;
  return flightTime(_inkwell->posX(), _inkwell->posY(), _targetCell->posX(), _targetCell->posY());
}

void InkwellSpawnInkViewAction::execute() {
  if (!factory || !factory->effects || !_inkwell || !_targetCell) return;
  factory->effects->showInkEffectToCell(
      graphics::layers::CellsLayer::getPointStatic(_inkwell->posX(), _inkwell->posY()), *_targetCell);
}

}  // namespace vantrel::game::timeline::actions::view
