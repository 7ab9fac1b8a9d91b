#pragma once
#include <map>
#include <memory>

#include "vantrel/state/MapState.h"

namespace vantrel::ui::map {
class StarsFromLevelToBonusLayer;
class StarsToLevelLayer;
class UIBonusLocationMapPanel;
}  // namespace vantrel::ui::map

namespace pollek::states {

// The title's map: an empty menu layer above the location for now, and a
// bonus location panel beside every location that has a bonus location and
// a place for its panel. After a won level the new stars pop in at the
// level's point, then one flies to the bonus location panel.
class PollekMapState : public vantrel::state::MapState {
 public:
  using BonusPanels = std::map<std::int32_t, std::shared_ptr<vantrel::ui::map::UIBonusLocationMapPanel>>;

  void initUI() override;
  void initLocation() override;
  void show() override;
  void stop() override;
  // The stars at the level's point, then the flight to the bonus panel;
  // each one skipped counts as done.
  virtual void playStarsAnimations();
  virtual void onStarsToLevelComplete();
  virtual void onStarsToBonusComplete() {}
  const BonusPanels& bonusPanels() const { return _bonusPanels; }
  vantrel::ui::map::StarsToLevelLayer* starsToLevel() const { return _starsToLevel.get(); }
  vantrel::ui::map::StarsFromLevelToBonusLayer* starsToBonus() const { return _starsToBonus.get(); }

 protected:
  BonusPanels _bonusPanels;
  std::shared_ptr<vantrel::ui::map::StarsToLevelLayer> _starsToLevel;
  std::shared_ptr<vantrel::ui::map::StarsFromLevelToBonusLayer> _starsToBonus;

 private:
  INJECT_DECLARE();
};

}  // namespace pollek::states
