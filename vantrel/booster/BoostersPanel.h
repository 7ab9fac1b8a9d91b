#pragma once
#include <memory>
#include <string>
#include <vector>

#include "vantrel/booster/BoostersPanelLumen.h"

namespace vantrel::booster {

// The board's booster panel: the four board boosters on the four buttons of
// its template. Every booster the game offers shows, the locked ones
// disabled without their content; while one is in use the others shrink.
class BoostersPanel : public BoostersPanelLumen {
 public:
  INJECT_DECLARE();
  // Scale of the other buttons while a booster is in use, and the time to get there.
  static constexpr float SCALE_NOT_SELECTED = 0.8f;
  static constexpr float TIME_SCALE = 0.1f;
  // A required level this high takes the booster out of the game.
  static constexpr int NOT_IN_GAME_LEVEL = 9999;

  BoostersPanel();
  ~BoostersPanel() override;

  const BoosterMap& boosterMap() const override { return boosterList; }
  void setBoosterSelected(const std::string& boosterName, bool selected) override;
  void setLockedBoosters(const std::vector<std::string>& lockedBoosters, const std::string& nextUnlock) override;
  void onUIInitialized() override;
  void dispose() override;

  // Bound from the panel's template.
  std::shared_ptr<BoosterButton> _fireButton;
  std::shared_ptr<BoosterButton> _swordButton;
  std::shared_ptr<BoosterButton> _ghostButton;
  std::shared_ptr<BoosterButton> _candyButton;

  BoosterMap boosterList;

 protected:
  void stopTweens();
};

}  // namespace vantrel::booster
