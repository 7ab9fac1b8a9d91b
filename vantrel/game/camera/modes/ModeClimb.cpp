/*
 * Picks a camera by pairing climber stones with active end cells and following the climber of the
 * closest pair. With no such pair it falls back to the stone on a start cell, and then to the
 * first camera. The choice is worked out afresh from cells and stones at each call, so the start
 * of a level and later checks share one search.
 */
#include "vantrel/game/camera/modes/ModeClimb.h"

#include <vector>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/controllers/ClimbController.h"
#include "vantrel/game/selector/CLIMB_STONE.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/stonesComponents/ClimbData.h"

namespace vantrel::game::camera::modes {

using stonesComponents::ClimbData;

CameraMode::CameraPtr ModeClimb::getStartCamera() { return findCamera(); }

CameraMode::CameraPtr ModeClimb::findCamera() {
  std::vector<GameCell*> ends;
  GameCell* start = nullptr;
  for (const auto& entry : _climbController->cells()) {
    GameCell* cell = entry.second;
    if (!cell || !cell->climb || !cell->climb->active) continue;
    if (cell->climb->type == ClimbData::TYPE_END) ends.push_back(cell);
    // The first active start in the order of cells() is kept; later ones are ignored.
    if (cell->climb->type == ClimbData::TYPE_START && !start) start = cell;
  }
  selector::CLIMB_STONE climbers;
  const FieldTable::StoneList stones = _table->selectStones(&climbers, selector::SelectType::ALL_FIELD, nullptr);
  const GameStone* nearest = nullptr;
  double best = NO_DISTANCE;
  for (const GameStonePtr& stone : stones) {
    for (GameCell* end : ends) {
      const double d = distance(stone->posX(), stone->posY(), end->posX(), end->posY());
      // Runs over every pair of climber and end: climbers at squared distances 25 and 4 from an
      // end give the second. Without ends nothing is set, even if there are climbers.
      if (d < best) {
        best = d;
        nearest = stone.get();
      }
    }
  }
  // Null when no camera window holds that climber, which means stay; the start cell is not tried
  // then.
  if (nearest) return findNearestCamera(*nearest);
  if (start) {
    // The level data puts a stone on every start cell; without one, stay on
    // the first camera rather than follow nothing.
    if (const GameStonePtr& stone = start->getStone()) return findNearestCamera(*stone);
  }
  return firstCamera();
}

INJECT_CLASS(ModeClimb, "com.tramlo.vantrel.game.camera.modes.ModeClimb",
             "com.tramlo.vantrel.game.camera.modes.CameraMode",
             R"({"vars":[)"
             R"({"name":"_table","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.FieldTable"},)"
             R"({"name":"_climbController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.ClimbController"}]})")
    .ctor<>()
    .field("_table", &ModeClimb::_table)
    .field("_climbController", &ModeClimb::_climbController);

}  // namespace vantrel::game::camera::modes
