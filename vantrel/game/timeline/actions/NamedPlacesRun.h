#pragma once
#include "vantrel/game/AbstractStonePathfinder.h"

namespace vantrel::game::timeline::actions {

// One run of an action that tells the fall step where it wrote: the places
// are named as it goes, and the run is counted when it ends, unless it wrote
// where it cannot name (a mechanic that reaches further took part). An
// uncounted run leaves the count moved by more than the counted runs, and
// the fall step asks every place again.
class NamedPlacesRun {
 public:
  explicit NamedPlacesRun(AbstractStonePathfinder* finder) : _finder(finder) {}
  ~NamedPlacesRun() {
    if (_finder && _named) _finder->placesActionRan();
  }
  NamedPlacesRun(const NamedPlacesRun&) = delete;
  NamedPlacesRun& operator=(const NamedPlacesRun&) = delete;

  void touched(int x, int y) const {
    if (_finder) _finder->placeTouched(x, y);
  }
  void unnamed() { _named = false; }

 private:
  AbstractStonePathfinder* _finder;
  bool _named = true;
};

}  // namespace vantrel::game::timeline::actions
