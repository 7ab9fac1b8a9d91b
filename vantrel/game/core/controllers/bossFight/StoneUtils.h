#pragma once

namespace vantrel::game {
class GameCell;
class GameStone;
class StoneType;
}  // namespace vantrel::game

namespace vantrel::game::core::controllers::bossFight {

class BossBlockerDataParams;

// Stone helpers of the thrown blockers and the ink spawn.
class StoneUtils {
 public:
  // Applies each set setting to the stone and its cell (ink and ice go on
  // the cell) and settles the layers that cannot stand together.
  static void updateParams(GameStone& stone, GameCell* cell, const BossBlockerDataParams& params);
  // A stone of a kind that is not regular becomes red.
  static void setRegularTypeIfNeed(GameStone& stone);
  static bool isNotInteractionWithInkElement(const StoneType* type);
  static bool isNotInteractionWithSand(const StoneType* type);
  static bool isNotInteractionWithInk(const StoneType* type);
};

}  // namespace vantrel::game::core::controllers::bossFight
