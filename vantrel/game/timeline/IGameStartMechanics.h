#pragma once

namespace vantrel::game::timeline {

// A mechanic that acts once, when play starts.
class IGameStartMechanics {
 public:
  virtual ~IGameStartMechanics() = default;
  virtual bool doExecuteGameStart() = 0;
  virtual void executeGameStartMechanic() = 0;
};

}  // namespace vantrel::game::timeline
