#pragma once
#include <atomic>

#include "vantrel/game/stones/StoneInfo.h"

namespace vantrel::game::stones {

// A coloured stone or a regular bonus. A bomb (or big bomb) waits as a delayed
// explosion once hit down to its last level.
class RegularStoneInfo : public StoneInfo {
 public:
  static StoneInfoPtr construct();
  RegularStoneInfo() = default;
  ~RegularStoneInfo() override;
  // A copy would carry the flag past the count.
  RegularStoneInfo(const RegularStoneInfo&) = delete;
  RegularStoneInfo& operator=(const RegularStoneInfo&) = delete;
  void setEffect(const StoneEffect* effect) override;
  void updateLevel() override;
  bool isDelayedExplosion() const override;
  void resetDelayed() override;
  bool availableShuffle(const data::GameStoneShuffleData& data) const override;

  bool delayed() const { return _delayed; }
  // Rules objects whose delayed flag is set, over every board and thread:
  // while none is, no stone anywhere waits for a delayed explosion.
  static long delayedCount() { return _delayedCount.load(std::memory_order_relaxed); }
  // What getEffect answers (this class keeps the stored one), without the
  // call.
  const StoneEffect* storedEffect() const { return _effect; }
  // What getStoneType and relativeStoneType (storedType) and realEffect
  // answer (none is overridden here), without the calls.
  const StoneType* storedType() const { return _stoneType; }
  const StoneEffect* storedRealEffect() const { return _realEffect; }

 private:
  void setDelayed(bool value);

  bool _delayed = false;
  static inline std::atomic<long> _delayedCount{0};
};

}  // namespace vantrel::game::stones
