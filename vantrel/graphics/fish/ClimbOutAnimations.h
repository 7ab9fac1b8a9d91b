#pragma once
#include "vantrel/graphics/fish/FieldAnimations.h"

namespace vantrel::graphics::layers {
class ClimbOutLayer;
}

namespace vantrel::graphics::fish {

// The visible climb-out exits open in turn.
class ClimbOutAnimations : public FieldAnimations {
 public:

  ClimbOutAnimations();
  ~ClimbOutAnimations() override;

  bool availablePlay(game::GameStone* stone, StoneWrapper* wrapper) override;
  // The exit at the stone's cell plays, not the stone.
  void playEffect() override;
  std::shared_ptr<game::selector::IStoneSelector> getSelector() override;

  // Injected.
  layers::ClimbOutLayer* _climbOutLayer = nullptr;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::graphics::fish
