#pragma once
#include "vantrel/graphics/fish/FieldAnimations.h"

namespace vantrel::graphics::fish {

// Every 7 s one water stone with a level left, not in amber, plays its idle
// effect; each plays once before any plays again.
class WaterAnimations : public FieldAnimations {
 public:
  static constexpr int DELAY = 7;

  WaterAnimations();
  ~WaterAnimations() override;

  std::shared_ptr<game::selector::IStoneSelector> getSelector() override;
  float getDelay() const override { return DELAY; }
  // Neither falling nor held in a match.
  bool availablePlay(game::GameStone* stone, StoneWrapper* wrapper) override;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::graphics::fish
