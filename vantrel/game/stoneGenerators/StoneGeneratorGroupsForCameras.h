#pragma once
#include <memory>
#include <utility>

#include "foundation/Object.h"

namespace vantrel::game::stoneGenerators {

class StoneGeneratorGroup;

// The group that feeds falls while the camera stands at one position.
class StoneGeneratorGroupsForCameras : public foundation::Object {
 public:
  StoneGeneratorGroupsForCameras(int cameraPosX, int cameraPosY, std::shared_ptr<StoneGeneratorGroup> group)
      : cameraPosX(cameraPosX), cameraPosY(cameraPosY), group(std::move(group)) {}

  int cameraPosX;
  int cameraPosY;
  std::shared_ptr<StoneGeneratorGroup> group;
};

}  // namespace vantrel::game::stoneGenerators
