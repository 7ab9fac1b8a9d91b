#pragma once
#include "vantrel/game/StepStonePathFinder.h"

namespace vantrel::game {

// The fall controller of the headless board copy: nothing falls and nothing
// spawns there; teleport lookups, the field and the lock work as in play.
class CloneStonePathFinder : public StepStonePathFinder {
 public:
  CloneStonePathFinder();
  ~CloneStonePathFinder() override;

  const StoneList& findStonesPaths() override { return _movedStones; }
  void resetPrimaryDirectionsCache() override {}
  void findSpawnPoint() override {}
  bool doExecuteCycleEnd(const std::string& mode, int levelState) override;
  std::string executeCycleEndMechanic() override;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::game
