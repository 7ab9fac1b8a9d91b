/*
 * Maps level requirements and quests to texture names through one string table. Goals are stored
 * under a key joined from type and name, quests under their bare name. The table is built on first
 * use and only read afterwards; the public lookups all end in lookup(), which falls back to
 * DEFAULT_ICON for an unknown key. Filling and searching both build goal keys with getName, so a
 * change to the key's form reaches both sides at once.
 */
#include "vantrel/ui/field/lumenImp/RequirementsIconsHelper.h"

#include "vantrel/game/requirements/LevelRequirement.h"

namespace vantrel::ui::field::lumenImp {

namespace {

// Holds plain pointers to string literals, which lets the whole table be constexpr; std::string
// objects are made only when the map is filled.
struct Entry {
  const char* type;
  // Empty for goals that have no variants. The separator is still added, so "ice" is stored as
  // "ice_".
  const char* name;
  const char* icon;
};

// In the order the table is filled; a later entry of the same key wins.
constexpr Entry GOAL_ICONS[] = {
    {"ice", "", "requirementIconIce"},
    {"poster", "", "requirementIconPoster"},
    {"mark", "", "requirementIconMark"},
    {"water", "", "requirementIconWater"},
    {"fish", "", "requirementIconFish"},
    {"boss_fight", "", "ClapsIcon"},
    {"boss_ai", "", "ReqBossClass"},
    {"puddle", "", "requirementIconPuddle"},
    {"flower_levels", "", "requirementIconFlower"},
    {"ink_element", "", "requirementIconInkElement"},
    {"column", "", "requirementIconColumn"},
    {"cell_color", "colorCell1", "requirementIconColorCell1"},
    {"cell_color", "colorCell2", "requirementIconColorCell2"},
    {"rune", "rune_ball", "requirementIconRuneBall"},
    {"rune", "rune_claw", "requirementIconRuneClaw"},
    {"rune", "rune_paw", "requirementIconRunePaw"},
    {"rune", "rune_eye", "requirementIconRuneEye"},
    {"stone", "red", "requirementIconRed"},
    // The texture's name is spelled so in the atlas.
    {"stone", "blue", "requirementIconBue"},
    {"stone", "green", "requirementIconGreen"},
    {"stone", "yellow", "requirementIconYellow"},
    {"stone", "orange", "requirementIconOrange"},
    {"stone", "purple", "requirementIconPurple"},
    {"stone", "pink", "requirementIconPink"},
    {"stone", "plate", "requirementIconPlate"},
    {"stone", "swirl", "requirementIconSwirl"},
    {"stone", "lock", "requirementIconLock"},
    {"stone", "horn", "requirementIconHorn"},
    {"stone", "motion", "requirementIconMotion"},
    {"stone", "craft", "requirementIconCraft"},
    {"stone", "blocker_moved", "ReqStoneBockerMovedClass"},
    {"stone", "inkwell", "requirementIconInkWell"},
    {"stone", "ghost", "requirementIconGhost"},
    {"bonus", "line", "requirementIconAnyLine"},
    {"bonus", "bomb", "requirementIconAnyBomb"},
    {"bonus", "super", "requirementIconSuper"},
    {"bonus", "square", "requirementIconAnySquare"},
    {"bonus", "climb", "requirementIconClimb"},
    {"bonus_bonus", "lineLine", "requirementIconLineLine"},
    {"bonus_bonus", "lineSquare", "requirementIconSquareLine"},
    {"bonus_bonus", "lineBomb", "requirementIconLineBomb"},
    {"bonus_bonus", "lineSuper", "requirementIconLineSuper"},
    {"bonus_bonus", "bombSquare", "requirementIconSquareBomb"},
    {"bonus_bonus", "bombBomb", "requirementIconBombBomb"},
    {"bonus_bonus", "bombSuper", "requirementIconBombSuper"},
    {"bonus_bonus", "squareSquare", "requirementIconSquareSquare"},
    {"bonus_bonus", "squareSuper", "requirementIconSquareSuper"},
    {"bonus_bonus", "superSuper", "requirementIconSuperSuper"},
    {"milk", "effect_milk_2", "requirementIconMilk2"},
    {"milk", "effect_milk_3", "requirementIconMilk3"},
    {"blocker", "destroyNet", "requirementIconNet"},
    {"blocker", "destroyAmber", "requirementIconAmber"},
    {"blocker", "destroySand", "requirementIconSand"},
    {"bonus", "swipe", "requirementIconSwipe"},
    {"bonus", "key", "requirementIconKey"},
    {"bonus", "energy", "requirementIconEnergy"},
    {"bonus", "diagonal", "requirementIconCross"},
    {"bonus", "iceCream", "requirementIconIcecream"},
    {"motion_stone", "effect_motion_1", "requirementIconMotion_1"},
    {"motion_stone", "effect_motion_2", "requirementIconMotion_2"},
    {"motion_stone", "effect_motion_3", "requirementIconMotion_3"},
    {"motion_stone", "effect_motion_4", "requirementIconMotion_4"},
    {"motion_stone", "effect_motion_5", "requirementIconMotion_5"},
};

// Quest names contain no underscore, while each goal key has one from getName, so the two groups
// can't overwrite each other in the shared map. Several quests reuse goal textures,
// "requirementIconBue" among them, so renaming a texture means changing both tables.
constexpr std::pair<const char*, const char*> QUEST_ICONS[] = {
    {"BlueQuest", "requirementIconBue"},
    {"OrangeQuest", "requirementIconOrange"},
    {"YellowQuest", "requirementIconYellow"},
    {"PurpleQuest", "requirementIconPurple"},
    {"GreenQuest", "requirementIconGreen"},
    {"RedQuest", "requirementIconRed"},
    {"StonesQuest", "IconQuestStones"},
    {"SquareQuest", "requirementIconAnySquare"},
    {"BombQuest", "requirementIconAnyBomb"},
    {"SuperQuest", "requirementIconSuper"},
    {"LineQuest", "requirementIconAnyLine"},
    {"MilkQuest", "requirementIconMilk2"},
    {"IceQuest", "requirementIconIce"},
    {"RuneQuest", "IconQuestRune"},
    {"MarchQuest", "IconQuestMatchThree"},
    {"BonusBonusQuest", "requirementIconLineBomb"},
    {"LineBombQuest", "requirementIconLineBomb"},
    {"LevelQuest", "IconQuestLevelMark"},
    {"RequestLiveQuest", "IconQuestLifes"},
    {"PostWinQuest", "IconQuestShare"},
    {"InviteQuest", "IconQuestInvite"},
    {"SendLiveQuest", "IconQuestLifes"},
};

// Uses find, since the table is const and a miss must not add an entry. The result is a copy,
// independent of the table.
std::string lookup(const std::string& key) {
  const auto& table = RequirementsIconsHelper::icons();
  auto it = table.find(key);
  return it == table.end() ? std::string(RequirementsIconsHelper::DEFAULT_ICON) : it->second;
}

}  // namespace

// Adds to the map it is given and overwrites equal keys, but leaves other entries in place.
void RequirementsIconsHelper::initIconsConfig(std::map<std::string, std::string, std::less<>>& icons) {
  for (const Entry& e : GOAL_ICONS) icons[getName(e.type, e.name)] = e.icon;
  for (const auto& [quest, icon] : QUEST_ICONS) icons[quest] = icon;
}

const std::map<std::string, std::string, std::less<>>& RequirementsIconsHelper::icons() {
  // A local static is initialised once, on the first call, even if several threads arrive
  // together. The returned reference stays valid until the program's static objects are destroyed.
  static const std::map<std::string, std::string, std::less<>> table = [] {
    std::map<std::string, std::string, std::less<>> made;
    initIconsConfig(made);
    return made;
  }();
  return table;
}

std::string RequirementsIconsHelper::getIcon(const game::requirements::LevelRequirement& requirement) {
  return getIconByName(getNameFromRequirement(requirement));
}

// A stone takes precedence over a subtype, and with neither the name stays empty. For type "stone"
// with stone "red" the key is "stone_red", which gives "requirementIconRed". The precedence holds
// for every type: an "ice" requirement that also carries the stone "red" becomes "ice_red", which
// isn't in the table and gets the default icon.
std::string RequirementsIconsHelper::getNameFromRequirement(const game::requirements::LevelRequirement& requirement) {
  const auto& stone = requirement.getStone();
  const auto& subType = requirement.getSubType();
  // An empty text counts as absent, as in the level data.
  std::string_view name;
  // The view only points into the requirement's text, so that text has to live until getName has
  // copied it; the references above keep it available for the whole method.
  if (stone && !stone->empty())
    name = *stone;
  else if (subType && !subType->empty())
    name = *subType;
  return getName(requirement.getType(), name);
}

// The separator isn't escaped, so different pairs can give the same key: "bonus" with
// "bonus_lineLine" equals "bonus_bonus" with "lineLine". Check the joined form when adding an
// entry. A name that already repeats its type is kept whole, as in "rune_rune_ball".
std::string RequirementsIconsHelper::getName(std::string_view reqType, std::string_view name) {
  std::string out(reqType);
  out += '_';
  out += name;
  return out;
}

// Expects the full joined key, as getName or getNameFromRequirement returns it. A bare "ice" isn't
// found and gives the default icon; "ice_" gives "requirementIconIce".
std::string RequirementsIconsHelper::getIconByName(const std::string& key) { return lookup(key); }

// Searches the same table with the bare quest name, matching case exactly: "RedQuest" gives
// "requirementIconRed", while "redQuest" gives the default.
std::string RequirementsIconsHelper::getIconForQuest(const std::string& questName) { return lookup(questName); }

}  // namespace vantrel::ui::field::lumenImp
