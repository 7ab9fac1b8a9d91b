/*
 * Declares the overrides through which fish::FieldAnimations is fitted to crafts: the timer, the
 * test of a stone and the selector.
 */
#pragma once
#include "vantrel/graphics/fish/FieldAnimations.h"

namespace vantrel::graphics {

// Crafts play their effect in turn.
class CraftAnimations : public fish::FieldAnimations {
 public:
  // The delay startTimer passes to restartTimer.
  static constexpr float DELAY_CRAFT = 4.0f;

  CraftAnimations();
  ~CraftAnimations() override;

  void startTimer() override;
  bool availablePlay(game::GameStone* stone, StoneWrapper* wrapper) override;
  std::shared_ptr<game::selector::IStoneSelector> getSelector() override;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::graphics
