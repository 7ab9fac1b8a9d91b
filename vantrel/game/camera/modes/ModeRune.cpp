/*
 * Chooses a camera from runes in two stages. Runes already on the field come first, and the one
 * closest to an escape cell is followed. If there are none, spawn cells with a rune still pending
 * are looked at, and the first camera is the last resort. Both stages end in getNearestCamera, and
 * the start camera uses the same search.
 */
#include "vantrel/game/camera/modes/ModeRune.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/selector/RUNE.h"
#include "vantrel/game/selector/SelectType.h"

namespace vantrel::game::camera::modes {

CameraMode::CameraPtr ModeRune::getStartCamera() { return findCamera(); }

CameraMode::CameraPtr ModeRune::findCamera() {
  selector::RUNE runes;
  const FieldTable::StoneList stones = _table->selectStones(&runes, selector::SelectType::ALL_FIELD, nullptr);
  if (!stones.empty()) {
    const GameStone* nearest = nullptr;
    double best = NO_DISTANCE;
    for (const GameStonePtr& rune : stones) {
      for (const GameCellPtr& cell : _table->runeEscapeCells()) {
        if (!cell) continue;
        const double d = distance(rune->posX(), rune->posY(), cell->posX(), cell->posY());
        if (d < best) {
          best = d;
          nearest = rune.get();
        }
      }
    }
    // Still null when there is no escape cell. Runes on the field then give the first camera, and
    // pending runes are not looked at.
    if (nearest) return getNearestCamera(nearest->posX(), nearest->posY());
    return firstCamera();
  }
  std::vector<GameCell*> pending;
  for (const std::shared_ptr<GameCell>& cell : _stoneFallController->getSpawnCells()) {
    if (cell && _stoneGenerator->checkRuneIsPending(cell->posX(), cell->posY())) pending.push_back(cell.get());
  }
  // List order picks the cell and distance then picks the camera, so the result may differ from
  // the camera that matched. With cameras at (4,4) and (4,8) and a pending cell at (4,7) inside
  // the first window, the squared distances 9 and 1 give the second.
  for (const CameraPtr& camera : _camerasList) {
    for (GameCell* cell : pending) {
      if (_cameraController->checkInsideCamera(cell->posX(), cell->posY(), camera->posX(), camera->posY()))
        return getNearestCamera(cell->posX(), cell->posY());
    }
  }
  return firstCamera();
}

// Gives a camera even for a position outside each window, where findNearestCamera gives null. An
// empty list gives null.
CameraMode::CameraPtr ModeRune::getNearestCamera(int posX, int posY) {
  CameraPtr best;
  double bestDistance = NO_DISTANCE;
  for (const CameraPtr& camera : _camerasList) {
    const double d = distance(camera->posX(), camera->posY(), posX, posY);
    if (d < bestDistance) {
      best = camera;
      bestDistance = d;
    }
  }
  return best;
}

INJECT_CLASS(ModeRune, "com.tramlo.vantrel.game.camera.modes.ModeRune",
             "com.tramlo.vantrel.game.camera.modes.CameraMode",
             R"({"vars":[)"
             R"({"name":"_table","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.FieldTable"},)"
             R"({"name":"_stoneFallController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.AbstractStonePathfinder"},)"
             R"({"name":"_stoneGenerator","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.GeneratorContainer"}]})")
    .ctor<>()
    .field("_table", &ModeRune::_table)
    .field("_stoneFallController", &ModeRune::_stoneFallController)
    .field("_stoneGenerator", &ModeRune::_stoneGenerator);

}  // namespace vantrel::game::camera::modes
