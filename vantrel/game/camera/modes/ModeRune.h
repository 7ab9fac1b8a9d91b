#pragma once
#include "vantrel/game/camera/modes/CameraMode.h"

namespace vantrel::game {
class AbstractStonePathfinder;
class FieldTable;
}  // namespace vantrel::game
namespace vantrel::game::generators {
class GeneratorContainer;
}

namespace vantrel::game::camera::modes {

// Follows the rune closest to an escape cell, or the spawn cell that still
// has a rune to drop.
class ModeRune : public CameraMode {
 public:
  CameraPtr findCamera() override;
  CameraPtr getStartCamera() override;
  // The camera whose centre is nearest, without the window test; the first
  // in list order on ties.
  virtual CameraPtr getNearestCamera(int posX, int posY);

 private:
  INJECT_DECLARE();

  FieldTable* _table = nullptr;
  AbstractStonePathfinder* _stoneFallController = nullptr;
  generators::GeneratorContainer* _stoneGenerator = nullptr;
};

}  // namespace vantrel::game::camera::modes
