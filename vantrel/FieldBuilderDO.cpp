/*
 * Answers questions about the input of one level. Setting the mechanics mode also settles the
 * old-mode flag, while the look-ups walk the goal list from the front, pass over null entries and
 * share ownership of the goal they return.
 */
#include "vantrel/FieldBuilderDO.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/LevelSource.h"
#include "vantrel/game/requirements/LevelRequirement.h"

namespace vantrel {

FieldBuilderDO::FieldBuilderDO() = default;
FieldBuilderDO::~FieldBuilderDO() = default;

void FieldBuilderDO::mechanicsMode(std::optional<std::string> value) {
  // Must come before the move below, which leaves the string in value unspecified. No value at all
  // gives false.
  oldMode = value && *value == "old";
  _mechanicsMode = std::move(value);
}

FieldBuilderDO::RequirementPtr FieldBuilderDO::getRequirementByType(std::string_view type) const {
  for (const auto& requirement : requirements)
    if (requirement && requirement->getType() == type) return requirement;
  return nullptr;
}

// A goal that has no subtype is passed over before the comparison would dereference it.
FieldBuilderDO::RequirementPtr FieldBuilderDO::getRequirementBySubtype(std::string_view subtype) const {
  for (const auto& requirement : requirements)
    if (requirement && requirement->getSubType() && *requirement->getSubType() == subtype) return requirement;
  return nullptr;
}

FieldBuilderDO::RequirementPtr FieldBuilderDO::getRequirementByStone(std::string_view stoneType) const {
  for (const auto& requirement : requirements)
    if (requirement && requirement->getType() == "stone" && requirement->getStone() &&
        *requirement->getStone() == stoneType)
      return requirement;
  return nullptr;
}

INJECT_EXTERNAL_CLASS(FieldBuilderDO, "com.tramlo.vantrel.FieldBuilderDO", nullptr, nullptr).ctor<>();

}  // namespace vantrel
