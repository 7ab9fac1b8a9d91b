/*
 * Gives goal types, stone kinds, bonus names, bonus pairs, milk levels and blocker kinds one
 * shared set of text values. A checker returns its type constant from requirementType, and the
 * type or subtype of a requirement is matched against the same text. Values that may name a goal
 * are collected in ALL, which isName searches. The constants are views of string literals, so they
 * stay valid for the whole run and can be copied freely.
 */
#pragma once
#include <string_view>
#include <vector>

namespace vantrel::game::requirements {

// The goal vocabulary. Plain text constants, compared as text: the same words
// serve as counter keys, icon names and score keys.
class RequirementTypes {
 public:
  // Goal types; each has one checker.
  static constexpr std::string_view MOVES = "moves";
  static constexpr std::string_view ICE = "ice";
  static constexpr std::string_view PUDDLE = "puddle";
  static constexpr std::string_view FISH = "fish";
  static constexpr std::string_view MARK = "mark";
  static constexpr std::string_view SCORES = "scores";
  static constexpr std::string_view WATER = "water";
  static constexpr std::string_view POSTER = "poster";
  // The underscore matters: the constant of the same name in RequirementSubtype is "bossFight",
  // and a text comparison treats them as different.
  static constexpr std::string_view BOSS_FIGHT = "boss_fight";
  // BossAIChecker answers for this type, and its count uses the requirement's type text as a
  // counter key.
  static constexpr std::string_view BOSS_AI = "boss_ai";
  static constexpr std::string_view RUNE_AREA = "rune_area";
  static constexpr std::string_view INK_ELEMENT = "ink_element";
  static constexpr std::string_view MOTION_IN_PORTAL = "motion_in_portal";
  static constexpr std::string_view MOTION_AREA = "motion_area";
  // The text is not the constant's name in lower case, so search for "flower_levels" when tracing
  // data.
  static constexpr std::string_view FLOWER = "flower_levels";
  // Here too text and name differ: the value to look for is "motion_stone".
  static constexpr std::string_view MOTION_BY_TYPE = "motion_stone";
  static constexpr std::string_view COLUMN = "column";
  // BossAIChecker treats an opponent goal of this type specially: it can end the check early when
  // the player's colour is gone, and it lets play continue even when complete.
  static constexpr std::string_view CELL_COLOR = "cell_color";
  static constexpr std::string_view RUNE = "rune";
  static constexpr std::string_view STONE = "stone";
  // Which bonuses count comes from the requirement's effects list, not from this word;
  // BonusChecker sums the counters of those effects.
  static constexpr std::string_view BONUS = "bonus";
  // The pair itself is given by the subtype, for instance "lineBomb".
  static constexpr std::string_view BONUS_BONUS = "bonus_bonus";
  static constexpr std::string_view MILK = "milk";
  // The subtype picks the blocker: "destroyNet", "destroyAmber" or "destroySand".
  static constexpr std::string_view BLOCKER = "blocker";
  // Stone kinds, equal to the stone type ids.
  static constexpr std::string_view RUNE_CLAW = "rune_claw";
  static constexpr std::string_view RUNE_BALL = "rune_ball";
  static constexpr std::string_view RUNE_PAW = "rune_paw";
  static constexpr std::string_view RUNE_EYE = "rune_eye";
  static constexpr std::string_view RED = "red";
  static constexpr std::string_view ORANGE = "orange";
  static constexpr std::string_view YELLOW = "yellow";
  static constexpr std::string_view GREEN = "green";
  static constexpr std::string_view BLUE = "blue";
  static constexpr std::string_view PURPLE = "purple";
  static constexpr std::string_view PINK = "pink";
  static constexpr std::string_view PLATE = "plate";
  static constexpr std::string_view SWIRL = "swirl";
  static constexpr std::string_view LOCK = "lock";
  static constexpr std::string_view HORN = "horn";
  static constexpr std::string_view CRAFT = "craft";
  static constexpr std::string_view INKWELL = "inkwell";
  // Bonus names.
  static constexpr std::string_view LINE = "line";
  static constexpr std::string_view BOMB = "bomb";
  static constexpr std::string_view DIAGONAL = "diagonal";
  static constexpr std::string_view SUPER = "super";
  static constexpr std::string_view ICE_CREAM = "iceCream";
  static constexpr std::string_view SQUARE = "square";
  static constexpr std::string_view SWIPE = "swipe";
  static constexpr std::string_view KEY = "key";
  static constexpr std::string_view ENERGY = "energy";
  static constexpr std::string_view CLIMB = "climb";
  // Bonus pair names.
  static constexpr std::string_view LINE_LINE = "lineLine";
  // One spelling exists per pair: "lineSquare" is listed and "squareLine" is not, so a key has to
  // be built in this order.
  static constexpr std::string_view LINE_SQUARE = "lineSquare";
  static constexpr std::string_view LINE_BOMB = "lineBomb";
  static constexpr std::string_view LINE_SUPER = "lineSuper";
  static constexpr std::string_view BOMB_SQUARE = "bombSquare";
  static constexpr std::string_view BOMB_BOMB = "bombBomb";
  static constexpr std::string_view BOMB_SUPER = "bombSuper";
  static constexpr std::string_view SQUARE_SQUARE = "squareSquare";
  static constexpr std::string_view SQUARE_SUPER = "squareSuper";
  static constexpr std::string_view SUPER_SUPER = "superSuper";
  // Milk levels.
  static constexpr std::string_view MILK_2 = "effect_milk_2";
  static constexpr std::string_view MILK_3 = "effect_milk_3";
  // Blocker kinds.
  static constexpr std::string_view NET = "destroyNet";
  static constexpr std::string_view AMBER = "destroyAmber";
  static constexpr std::string_view SAND = "destroySand";

  // The values that may serve as a goal's name: all of the above except the
  // goal types named after their stone or subtype.
  static const std::vector<std::string_view> ALL;

  // True for an exact match with an entry of ALL; "blocker" gives false even though it is a goal
  // type with a checker.
  static bool isName(std::string_view value);
};

}  // namespace vantrel::game::requirements
