#pragma once
#include "vantrel/game/StepStonePathFinder.h"

namespace vantrel::game {

// The fall controller of the headless board copy: nothing falls and nothing
// spawns there; teleport lookups, the field and the lock work as in play.
class CloneStonePathFinder : public StepStonePathFinder {
 public:
  CloneStonePathFinder();
  ~CloneStonePathFinder() override;

  // Writes nothing: told so, or the copy's fall step would move the change
  // count every frame and the copy's landing look could never rest.
  const StoneList& findStonesPaths() override {
    _wrote = false;
    return _movedStones;
  }
  void resetPrimaryDirectionsCache() override {}
  void findSpawnPoint() override {}
  // Asked at every alignment of the copy: with no teleport listed and none
  // on the board there is nothing to find or clear.
  void buildTeleportsDirections() override;
  // The alignment has just left no teleport on any cell of the table: the
  // next rebuild need not walk the table to learn it.
  void alignedWithoutTeleports() { _alignedWithout = true; }
  bool doExecuteCycleEnd(const std::string& mode, int levelState) override;
  std::string executeCycleEndMechanic() override;

 private:
  // Some cell of the table is a teleport's entrance or exit.
  bool holdsTeleports() const;
  // Told by alignedWithoutTeleports; good for the next rebuild only.
  bool _alignedWithout = false;

  INJECT_DECLARE();
};

}  // namespace vantrel::game
