#pragma once

namespace vantrel::game {
class GameStone;
class StoneType;
}  // namespace vantrel::game

namespace vantrel::game::directionRules {

// Asked at each step of a walk along a direction: does nextStone still
// belong to the line? `stone` is the previous stone of the walk (may be
// null), `stoneType` the kind the walk looks for.
class IDirectionRule {
 public:
  virtual ~IDirectionRule() = default;
  virtual bool check(GameStone* stone, GameStone* nextStone, const StoneType* stoneType) = 0;
};

}  // namespace vantrel::game::directionRules
