#pragma once
#include <string>

namespace vantrel::game::timeline {

// A mechanic that acts when a move cycle may end. The reason is
// "CASCADE_END" (asked at the end of a frame) or "USER_MOVE" (a player's
// move starts while the previous cycle still runs). The answer of
// executeCycleEndMechanic is "NONE" (settled), "CONTINUE" (finish the list,
// keep the cascade going) or "BREAK" (stop the pass at once); any other
// text counts as "NONE".
class ICycleEndController {
 public:
  static constexpr const char* NONE = "NONE";
  static constexpr const char* CONTINUE = "CONTINUE";
  static constexpr const char* BREAK = "BREAK";
  static constexpr const char* CASCADE_END = "CASCADE_END";
  static constexpr const char* USER_MOVE = "USER_MOVE";

  virtual ~ICycleEndController() = default;
  virtual bool doExecuteCycleEnd(const std::string& reason, int levelState) = 0;
  virtual std::string executeCycleEndMechanic() = 0;
  virtual void cameraIsChanging() = 0;
  virtual void cameraWasChanged() = 0;
};

}  // namespace vantrel::game::timeline
