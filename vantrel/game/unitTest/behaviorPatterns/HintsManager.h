#pragma once
#include "foundation/Object.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::unitTest::behaviorPatterns {

// Finds the move to suggest; the move analysis fills it in.
class HintsManager : public foundation::Object {
 public:
  HintsManager();
  ~HintsManager() override;
  // Whether the stone serves a goal of the level.
  virtual bool isStoneGoal(GameStone* /*stone*/) { return false; }
};

}  // namespace vantrel::game::unitTest::behaviorPatterns
