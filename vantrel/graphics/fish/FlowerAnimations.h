#pragma once
#include "vantrel/graphics/fish/FieldAnimations.h"

namespace vantrel::graphics::fish {

// Flowers whose colours are out play their effect in turn.
class FlowerAnimations : public FieldAnimations {
 public:
  static constexpr float DELAY = 5;

  FlowerAnimations();
  ~FlowerAnimations() override;

  bool availablePlay(game::GameStone* stone, StoneWrapper* wrapper) override;
  std::shared_ptr<game::selector::IStoneSelector> getSelector() override;
  float getDelay() const override { return DELAY; }

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::graphics::fish
