/*
 * Selects the motion stones of the whole field, sorts them and shows the camera nearest to the
 * first one. With no such stone it uses the first camera. The start camera comes from the same
 * search.
 */
#include "vantrel/game/camera/modes/ModeMotion.h"

#include "foundation/misc/ArrayUtils.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/selector/MOTION_STONE.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/misc/sort/GameStoneByLevelSorter.h"

namespace vantrel::game::camera::modes {

ModeMotion::ModeMotion()
    : motions(std::make_shared<selector::MOTION_STONE>()), sorter(std::make_shared<misc::sort::GameStoneByLevelSorter>()) {}

ModeMotion::~ModeMotion() = default;

CameraMode::CameraPtr ModeMotion::getStartCamera() { return findCamera(); }

CameraMode::CameraPtr ModeMotion::findCamera() {
  FieldTable::StoneList stones = _gameField->table()->selectStones(motions.get(), selector::SelectType::ALL_FIELD, nullptr);
  // front() below needs at least one stone.
  if (stones.empty()) return firstCamera();
  vantrel::misc::ArrayUtils::sortArray(stones, *sorter);
  // Only the front stone is tried: when no window holds it the result is null, meaning stay, and
  // the next stone is not considered.
  return findNearestCamera(*stones.front());
}

INJECT_CLASS(ModeMotion, "com.tramlo.vantrel.game.camera.modes.ModeMotion",
             "com.tramlo.vantrel.game.camera.modes.CameraMode", nullptr)
    .ctor<>();

}  // namespace vantrel::game::camera::modes
