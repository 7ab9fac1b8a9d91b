#pragma once
#include <map>
#include <string>
#include <string_view>

namespace vantrel::game::requirements {
class LevelRequirement;
}

namespace vantrel::ui::field::lumenImp {

// Names of goal and quest icons, from one fixed table. The goal key doubles
// as the id of what is left of a goal in the near-miss report.
class RequirementsIconsHelper {
 public:
  static constexpr const char* DEFAULT_ICON = "StarProgressInner";

  // The icon texture of the goal; DEFAULT_ICON when the table lacks its key.
  static std::string getIcon(const game::requirements::LevelRequirement& requirement);
  // The goal type, "_", then its stone, else its subtype, else nothing.
  static std::string getNameFromRequirement(const game::requirements::LevelRequirement& requirement);
  static std::string getName(std::string_view reqType, std::string_view name);
  static std::string getIconByName(const std::string& key);
  static std::string getIconForQuest(const std::string& questName);
  // Goal keys and quest names to textures, filled on first use.
  static const std::map<std::string, std::string, std::less<>>& icons();

 private:
  static void initIconsConfig(std::map<std::string, std::string, std::less<>>& icons);
};

}  // namespace vantrel::ui::field::lumenImp
