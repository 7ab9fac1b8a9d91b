#pragma once
#include "vantrel/game/stones/StoneInfo.h"

namespace vantrel::game::stones {

// A coloured stone or a regular bonus. A bomb (or big bomb) waits as a delayed
// explosion once hit down to its last level.
class RegularStoneInfo : public StoneInfo {
 public:
  static StoneInfoPtr construct();
  void setEffect(const StoneEffect* effect) override;
  void updateLevel() override;
  bool isDelayedExplosion() const override;
  void resetDelayed() override;
  bool availableShuffle(const data::GameStoneShuffleData& data) const override;

  bool delayed() const { return _delayed; }
  // What getEffect answers (this class keeps the stored one), without the
  // call.
  const StoneEffect* storedEffect() const { return _effect; }
  // What getStoneType and relativeStoneType (storedType) and realEffect
  // answer (none is overridden here), without the calls.
  const StoneType* storedType() const { return _stoneType; }
  const StoneEffect* storedRealEffect() const { return _realEffect; }

 private:
  bool _delayed = false;
};

}  // namespace vantrel::game::stones
