#pragma once
#include "vantrel/graphics/fish/FieldAnimations.h"

namespace vantrel::graphics::layers {
class HintsLayer;
}

namespace vantrel::graphics::fish {

// Square bonuses show their active clip in turn, never one the hint shows.
class SquareAnimations : public FieldAnimations {
 public:
  static constexpr float DELAY = 4;

  SquareAnimations();
  ~SquareAnimations() override;

  bool availablePlay(game::GameStone* stone, StoneWrapper* wrapper) override;
  void playView(StoneWrapper* wrapper) override;
  std::shared_ptr<game::selector::IStoneSelector> getSelector() override;
  float getDelay() const override { return DELAY; }

  // Injected.
  layers::HintsLayer* _hintsLayer = nullptr;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::graphics::fish
