#pragma once
// StoneGenerator::offersToNone, inline for the stone every spawn puts.
#include "vantrel/game/stoneGenerators/StoneGenerator.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorGroup.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorGroupsForCameras.h"

namespace vantrel::game::stoneGenerators {

// The groups the offers ask, in their order: the common one, the special
// ones, the cameras'.
inline bool StoneGenerator::offersToNone() const {
  if (!_stoneItemsCommon) return true;
  if (_stoneItemsCommon->countsAvailable()) return false;
  for (const GroupPtr& group : _stoneItemsSpecialArr)
    if (group->countsAvailable()) return false;
  for (const auto& camera : _stoneItemsCommonForCameras)
    if (camera->group->countsAvailable()) return false;
  return true;
}

inline bool StoneGenerator::offersToNoneByWalk() const {
  if (!_stoneItemsCommon) return true;
  if (_stoneItemsCommon->countedByWalk()) return false;
  for (const GroupPtr& group : _stoneItemsSpecialArr)
    if (group->countedByWalk()) return false;
  for (const auto& camera : _stoneItemsCommonForCameras)
    if (camera->group->countedByWalk()) return false;
  return true;
}

}  // namespace vantrel::game::stoneGenerators
