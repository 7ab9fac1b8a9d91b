/*
 * Declares a camera mode that keeps one stone selector and one sorter as members, so that repeated
 * searches, for the start camera as for later checks, need not build them again.
 */
#pragma once
#include <memory>

#include "vantrel/game/camera/modes/CameraMode.h"

namespace vantrel::game::selector {
class MOTION_STONE;
}
namespace vantrel::misc::sort {
class GameStoneByLevelSorter;
}

namespace vantrel::game::camera::modes {

// Follows the moving-line stone of the lowest level.
class ModeMotion : public CameraMode {
 public:
  ModeMotion();
  ~ModeMotion() override;

  CameraPtr findCamera() override;
  CameraPtr getStartCamera() override;

  std::shared_ptr<selector::MOTION_STONE> motions;
  // findCamera dereferences this without a null test, so it must stay set after construction.
  std::shared_ptr<misc::sort::GameStoneByLevelSorter> sorter;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::game::camera::modes
