#pragma once

namespace vantrel::game::timeline {

// A mechanic that arms itself when a move cycle opens; mode is the cycle
// mode, levelState the level's status (0 while played).
class ICycleStartController {
 public:
  virtual ~ICycleStartController() = default;
  virtual bool doExecuteCycleStart(int mode, int levelState) = 0;
  virtual void executeCycleStartMechanic() = 0;
};

}  // namespace vantrel::game::timeline
