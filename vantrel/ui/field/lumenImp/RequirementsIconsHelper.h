#pragma once
#include <string>
#include <string_view>

namespace vantrel::game::requirements {
class LevelRequirement;
}

namespace vantrel::ui::field::lumenImp {

// Names of goal icons. The goal key doubles as the id of what is left of a
// goal in the near-miss report.
class RequirementsIconsHelper {
 public:
  // The goal type, "_", then its stone, else its subtype, else nothing.
  static std::string getNameFromRequirement(const game::requirements::LevelRequirement& requirement);
  static std::string getName(std::string_view reqType, std::string_view name);
};

}  // namespace vantrel::ui::field::lumenImp
