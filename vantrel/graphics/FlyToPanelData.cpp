/*
 * Fills one flight record from its constructor arguments: the requirement is co-owned, the stone
 * argument leaves only a weak reference behind, and the flower type is a plain pointer the record
 * never deletes.
 */
#include "vantrel/graphics/FlyToPanelData.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/requirements/LevelRequirement.h"

namespace vantrel::graphics {

FlyToPanelData::FlyToPanelData(std::shared_ptr<game::GameStone> stone,
                               std::shared_ptr<game::requirements::LevelRequirement> requirement,
                               const game::StoneType* flowerType, std::string requirementType)
    : stone(std::move(stone)),
      requirement(std::move(requirement)),
      flowerType(flowerType),
      requirementType(std::move(requirementType)) {}

FlyToPanelData::~FlyToPanelData() = default;

}  // namespace vantrel::graphics
