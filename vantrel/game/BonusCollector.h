#pragma once
#include <vector>

#include "foundation/Object.h"
#include "vantrel/game/collectorCheckers/BaseCollecttorChecker.h"

namespace vantrel::game {

class Combination;
class StoneEffect;

// Decides which bonus a match's shape leaves: the first checker of the
// ordered list that accepts the combination names the effect. Subclasses
// install another list by overriding setupEffectsCheckers.
class BonusCollector : public foundation::Object {
 public:
  BonusCollector();
  ~BonusCollector() override;

  virtual bool enabled() const { return _enabled; }
  virtual void enabled(bool value) { _enabled = value; }
  // NONE when no checker accepts; changes nothing.
  virtual const StoneEffect* getBonus(const Combination& combination);
  // Appends the engine's list.
  virtual void setupEffectsCheckers();

  // The list in the order it is asked.
  const std::vector<collectorCheckers::BaseCollecttorCheckerPtr>& effectsCheckers();

 protected:
  std::vector<collectorCheckers::BaseCollecttorCheckerPtr> _effectsCheckers;

 private:
  // A constructor cannot reach a subclass's override, so the list is set up
  // on first use.
  void ensureCheckers();

  bool _checkersReady = false;
  bool _enabled = false;
};

}  // namespace vantrel::game
