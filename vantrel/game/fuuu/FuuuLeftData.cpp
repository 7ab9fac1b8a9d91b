/*
 * Resolves the goal's icon key once, at construction, so the data does not depend on the
 * requirement's lifetime afterwards.
 */
#include "vantrel/game/fuuu/FuuuLeftData.h"

#include "vantrel/ui/field/lumenImp/RequirementsIconsHelper.h"

namespace vantrel::game::fuuu {

FuuuLeftData::FuuuLeftData(const requirements::LevelRequirement& requirement, std::int32_t count)
    : _id(ui::field::lumenImp::RequirementsIconsHelper::getNameFromRequirement(requirement)), _count(count) {}

FuuuLeftData::~FuuuLeftData() = default;

}  // namespace vantrel::game::fuuu
