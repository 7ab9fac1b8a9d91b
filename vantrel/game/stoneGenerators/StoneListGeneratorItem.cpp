/*
 * Turns the listed entries of one drop cell into a queue in the same order, splitting each type
 * text into a kind id and a level.
 */
#include "vantrel/game/stoneGenerators/StoneListGeneratorItem.h"

#include <cctype>
#include <string>
#include <string_view>

#include "foundation/NumberText.h"
#include "vantrel/dataSourcesObjs/DropStoneItem.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::stoneGenerators {

namespace {

constexpr std::string_view MARK = "mark";

}  // namespace

// The view points into the caller's string, which has to outlive it; an absent name stays absent.
std::optional<std::string_view> StoneListGeneratorItem::effectId(const std::optional<std::string>& name) {
  if (!name) return std::nullopt;
  return std::string_view(*name);
}

StoneListGeneratorItem::StoneListGeneratorItem(
    const std::vector<std::shared_ptr<dataSourcesObjs::DropStoneItem>>& list) {
  for (const auto& entry : list) {
    if (!entry) continue;
    // The mark is written in the effect field, and the same text is still stored as the effect
    // name.
    const bool isMark = entry->effect && *entry->effect == MARK;
    std::string_view type = entry->type;
    int level = 1;
    // For "plate_l3" the separator is found at 5, the number is read from 7 as 3, and the kind id
    // is "plate".
    const std::size_t separator = type.find(SEPARATOR);
    if (separator != std::string_view::npos) {
      // A level that is no number leaves the stone at level 1.
      level = foundation::parseLeadingInt(type.substr(separator + std::char_traits<char>::length(SEPARATOR))).value_or(1);
      type = type.substr(0, separator);
    } else if (StoneEffect::isDelayed(StoneEffect::getEffect(effectId(entry->effect)))) {
      // Applies only without a separator: a written level takes precedence over this default.
      level = 2;
    }
    _listData.emplace_back(StoneType::getStoneType(type), level, entry->effect, isMark);
  }
}

StoneListGeneratorItem::~StoneListGeneratorItem() = default;

}  // namespace vantrel::game::stoneGenerators
