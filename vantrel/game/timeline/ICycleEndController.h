#pragma once
#include <string>

namespace vantrel::game::timeline {

// A mechanic that acts when a move cycle ends. The answer of
// executeCycleEndMechanic is "NONE", "CONTINUE" or "BREAK".
class ICycleEndController {
 public:
  virtual ~ICycleEndController() = default;
  virtual bool doExecuteCycleEnd(const std::string& mode, int levelState) = 0;
  virtual std::string executeCycleEndMechanic() = 0;
  virtual void cameraIsChanging() = 0;
  virtual void cameraWasChanged() = 0;
};

}  // namespace vantrel::game::timeline
