#include "vantrel/ui/field/lumenImp/RequirementsIconsHelper.h"

#include "vantrel/game/requirements/LevelRequirement.h"

namespace vantrel::ui::field::lumenImp {

std::string RequirementsIconsHelper::getNameFromRequirement(const game::requirements::LevelRequirement& requirement) {
  const auto& stone = requirement.getStone();
  const auto& subType = requirement.getSubType();
  // An empty text counts as absent, as in the level data.
  std::string_view name;
  if (stone && !stone->empty())
    name = *stone;
  else if (subType && !subType->empty())
    name = *subType;
  return getName(requirement.getType(), name);
}

std::string RequirementsIconsHelper::getName(std::string_view reqType, std::string_view name) {
  std::string out(reqType);
  out += '_';
  out += name;
  return out;
}

}  // namespace vantrel::ui::field::lumenImp
