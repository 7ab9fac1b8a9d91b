#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {
class Combination;
class GameStone;
class LevelCounter;
}  // namespace vantrel::game

namespace vantrel::game::unitTest::behaviorPatterns {

// What one trial move on the headless copy did: the move as found on the
// real board, what it produced on the copy, the stone of every explosion
// (stones of the copy) and the copy's counters when its cycle had ended.
class CombinationData : public foundation::Object {
 public:
  using CombinationList = std::vector<std::shared_ptr<Combination>>;
  using StoneList = std::vector<std::shared_ptr<GameStone>>;

  // Room for the exploded stones per place of the board: a trial explodes
  // each stone once (nothing falls or spawns on the copy), bonuses' extra
  // hits aside, which a big cascade makes many of.
  static constexpr std::size_t EXPLODED_PER_PLACE = 3;

  CombinationData(std::shared_ptr<Combination> combination, CombinationList combinations);
  ~CombinationData() override;

  std::shared_ptr<Combination> combination;
  CombinationList combinations;
  StoneList explodedStones;
  std::shared_ptr<LevelCounter> levelCounter;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns
