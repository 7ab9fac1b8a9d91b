#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::graphics {
class FlyToPanelData;
}

namespace vantrel::game::timeline::actions::view {

// Flies the explosion's goal items to the goals panel.
class ShowFlyToPanelAction : public BaseActionView {
 public:
  using FlyList = std::vector<std::shared_ptr<graphics::FlyToPanelData>>;

  // Copies the list into a kept one: one of these is made for every hit.
  explicit ShowFlyToPanelAction(const FlyList& flyEffects);
  ~ShowFlyToPanelAction() override;

  const FlyList& flyEffects() const { return _flyEffects; }

 private:
  FlyList _flyEffects;
};

}  // namespace vantrel::game::timeline::actions::view
