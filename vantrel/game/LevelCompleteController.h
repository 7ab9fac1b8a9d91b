#pragma once
#include "foundation/Object.h"

namespace vantrel::game {
class LevelCounter;
}
namespace vantrel::game::requirements {
class LevelRequirement;
}

namespace vantrel::game {

// Goals and level status, as the board asks for them.
class LevelCompleteController : public foundation::Object {
 public:
  ~LevelCompleteController() override;

  // 0 playing (also while locked for the cycle or in the tutorial), 1 won,
  // -1 lost (also when the opponent won and the player may go on), -2 no
  // moves left, -3 the opponent won for good, 3 a chest is still awaited.
  virtual int getStatus() = 0;
  virtual void resetCheckers() = 0;
  // The goal judged against the given counter (the opponent's on boss levels).
  virtual bool checkRequirementComplete(requirements::LevelRequirement& /*requirement*/, LevelCounter* /*levelCounter*/,
                                        bool /*forModeTrigger*/) {
    return false;
  }
  // Null counter: the level's own.
  virtual double getRequirementProgress(requirements::LevelRequirement& /*requirement*/, LevelCounter* /*counter*/) {
    return 0;
  }
};

}  // namespace vantrel::game
