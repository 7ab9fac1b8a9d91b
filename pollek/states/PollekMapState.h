#pragma once
#include <map>
#include <memory>

#include "vantrel/state/MapState.h"

namespace vantrel::ui::map {
class UIBonusLocationMapPanel;
}

namespace pollek::states {

// The title's map: an empty menu layer above the location for now, and a
// bonus location panel beside every location that has a bonus location and
// a place for its panel.
class PollekMapState : public vantrel::state::MapState {
 public:
  using BonusPanels = std::map<std::int32_t, std::shared_ptr<vantrel::ui::map::UIBonusLocationMapPanel>>;

  void initUI() override;
  void initLocation() override;
  void stop() override;
  const BonusPanels& bonusPanels() const { return _bonusPanels; }

 protected:
  BonusPanels _bonusPanels;

 private:
  INJECT_DECLARE();
};

}  // namespace pollek::states
