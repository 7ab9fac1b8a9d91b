#pragma once

namespace vantrel::game {
class GameCell;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::core::controllers::bossFight {

struct BossBlockerDataParams;

// Stone helpers of the boss fight.
class StoneUtils {
 public:
  // Applies each set parameter to the stone and its cell (ink and ice go on
  // the cell). With regular-only set, a stone of another kind is left alone.
  static void updateParams(GameStone& stone, GameCell* cell, const BossBlockerDataParams& params);
};

}  // namespace vantrel::game::core::controllers::bossFight
