/*
 * Names goal subtypes as compile-time text, so checkers compare and look up plain strings instead
 * of enumeration values. BlockerChecker picks its rule by SAND, NET and AMBER, and
 * BonusBonusChecker finds the effects of a pair in a table whose keys are written out separately
 * as literals. Nothing converts between spellings, so changing a pair's value here means changing
 * that table's key as well.
 */
#pragma once
#include <string_view>

namespace vantrel::game::requirements {

// Goal subtypes. The pair subtypes are the counter keys of bonus-pair goals,
// the blocker subtypes those of blocker goals; the milk ones are effect ids.
class RequirementSubtype {
 public:
  static constexpr std::string_view LINE = "line";
  static constexpr std::string_view BOMB = "bomb";
  static constexpr std::string_view SUPER = "super";
  static constexpr std::string_view SQUARE = "square";
  static constexpr std::string_view DIAGONAL = "diagonal";
  static constexpr std::string_view CLIMB = "climb";
  static constexpr std::string_view LINE_LINE = "lineLine";
  static constexpr std::string_view LINE_SQUARE = "lineSquare";
  static constexpr std::string_view LINE_BOMB = "lineBomb";
  static constexpr std::string_view LINE_SUPER = "lineSuper";
  // The pairs with a diagonal have entries in BonusBonusChecker's table but no namesake in
  // RequirementTypes, so isName gives false for "lineDiagonal".
  static constexpr std::string_view LINE_DIAGONAL = "lineDiagonal";
  static constexpr std::string_view BOMB_SQUARE = "bombSquare";
  static constexpr std::string_view BOMB_BOMB = "bombBomb";
  static constexpr std::string_view BOMB_SUPER = "bombSuper";
  static constexpr std::string_view BOMB_DIAGONAL = "bombDiagonal";
  static constexpr std::string_view SQUARE_SQUARE = "squareSquare";
  static constexpr std::string_view SQUARE_SUPER = "squareSuper";
  static constexpr std::string_view SQUARE_DIAGONAL = "squareDiagonal";
  static constexpr std::string_view SUPER_SUPER = "superSuper";
  static constexpr std::string_view SUPER_DIAGONAL = "superDiagonal";
  static constexpr std::string_view DIAGONAL_DIAGONAL = "diagonalDiagonal";
  static constexpr std::string_view ICE_CREAM = "iceCream";
  static constexpr std::string_view ICE_CREAM_SUPER = "iceCreamSuper";
  static constexpr std::string_view MILK_2 = "effect_milk_2";
  static constexpr std::string_view MILK_3 = "effect_milk_3";
  static constexpr std::string_view SWIPE = "swipe";
  static constexpr std::string_view NET = "destroyNet";
  static constexpr std::string_view AMBER = "destroyAmber";
  // Spelled unlike the goal type "boss_fight" in RequirementTypes, so the two never compare equal.
  static constexpr std::string_view BOSS_FIGHT = "bossFight";
  static constexpr std::string_view KEY = "key";
  static constexpr std::string_view ENERGY = "energy";
  // BlockerChecker routes this subtype to its sand helper, while its other subtypes go to a named
  // counter.
  static constexpr std::string_view SAND = "destroySand";
  static constexpr std::string_view GHOST = "ghost";
};

}  // namespace vantrel::game::requirements
