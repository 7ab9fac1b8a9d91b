#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game::timeline::replay {

// What a replay is played with. The player reads the records, the fast
// flag, the two bonus-move counts and the start-booster counts; the rest is
// carried for whoever started it.
class PlayReplayParams : public foundation::Object {
 public:
  PlayReplayParams();
  ~PlayReplayParams() override;

  std::string mode;
  std::int32_t seed = 0;
  std::int32_t level = 0;
  std::int32_t testAB = 0;
  std::int32_t loseCount = 0;
  // Moves added by the bonus-moves and the asked-moves boosters.
  std::int32_t bonusMoves = 0;
  std::int32_t bonusAskedMoves = 0;
  std::vector<std::string> replaySteps;
  bool paused = false;
  std::int32_t speedUpToStep = 0;
  std::int32_t testSpeed = 1;
  // Jump the clock to each next record instead of waiting for it.
  bool skipDelays = false;
  bool reload = false;
  std::int32_t indexByBoosters = -1;
  std::int32_t startBooster1 = 0;
  std::int32_t startBooster2 = 0;
  std::int32_t startBooster3 = 0;
};

}  // namespace vantrel::game::timeline::replay
