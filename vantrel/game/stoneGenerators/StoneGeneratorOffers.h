#pragma once
// StoneGenerator::offersToNone, inline for the stone every spawn puts, and
// collectsForNone for every exploded one.
#include "vantrel/game/stoneGenerators/StoneGenerator.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorGroup.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorGroupsForCameras.h"

namespace vantrel::game::stoneGenerators {

// The groups the offers ask, in their order: the common one, the special
// ones, the cameras'.
template <bool (StoneGeneratorGroup::*Counts)() const>
inline bool StoneGenerator::offersToNoneBy() const {
  if (!_stoneItemsCommon) return true;
  if (((*_stoneItemsCommon).*Counts)()) return false;
  for (const GroupPtr& group : _stoneItemsSpecialArr)
    if (((*group).*Counts)()) return false;
  for (const auto& camera : _stoneItemsCommonForCameras)
    if (((*camera->group).*Counts)()) return false;
  return true;
}

inline bool StoneGenerator::offersToNone() const { return offersToNoneBy<&StoneGeneratorGroup::countsAvailable>(); }

inline bool StoneGenerator::offersToNoneByWalk() const {
  return offersToNoneBy<&StoneGeneratorGroup::countedByWalk>();
}

inline bool StoneGenerator::collectsForNone() const { return offersToNoneBy<&StoneGeneratorGroup::collectsPeriod>(); }

inline bool StoneGenerator::collectsForNoneByWalk() const {
  return offersToNoneBy<&StoneGeneratorGroup::collectsByWalk>();
}

}  // namespace vantrel::game::stoneGenerators
