#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::graphics {
class FlyToPanelData;
}

namespace vantrel::game::timeline::actions::view {

// Flies the explosion's goal items to their panel, each after a short wait
// of its own. The flights are the effects layer's; nothing waits for them.
class ShowFlyToPanelAction : public BaseActionView {
 public:
  using FlyList = std::vector<std::shared_ptr<graphics::FlyToPanelData>>;
  using ItemPtr = std::shared_ptr<graphics::FlyToPanelData>;

  // Item i waits i × STAGGER × r seconds, r a whole number below STAGGER_SPREAD.
  static constexpr float STAGGER = 0.01f;
  static constexpr int STAGGER_SPREAD = 25;

  // Copies the list into a kept one: one of these is made for every hit.
  explicit ShowFlyToPanelAction(const FlyList& flyEffects);
  ~ShowFlyToPanelAction() override;

  // The waits come from the platform's random source, not the level's
  // seeded one: they are no part of a replay.
  void execute() override;
  // One item's flight: to the boss panel on a boss-fight level, to the
  // opponent panel against the computer opponent, else to the goal panel
  // (with "target_fly"); an item without a goal flies nowhere.
  void delayFlying(const ItemPtr& item);
  // The waits the last execute gave the items, in list order.
  const std::vector<float>& delays() const { return _delays; }

  const FlyList& flyEffects() const { return _flyEffects; }

 private:
  FlyList _flyEffects;
  std::vector<float> _delays;
  // Read at execute: the delayed flights may start after the level is gone.
  std::weak_ptr<foundation::Object> _effects;
  bool _hadEffects = false;
  bool _bossFight = false;
  bool _bossAI = false;
};

}  // namespace vantrel::game::timeline::actions::view
