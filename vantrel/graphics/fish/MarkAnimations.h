#pragma once
#include "vantrel/graphics/fish/FieldAnimations.h"

namespace vantrel::graphics::fish {

// Ghosts, marked stones and the full chest play their effect in turn.
class MarkAnimations : public FieldAnimations {
 public:

  MarkAnimations();
  ~MarkAnimations() override;

  bool availablePlay(game::GameStone* stone, StoneWrapper* wrapper) override;
  std::shared_ptr<game::selector::IStoneSelector> getSelector() override;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::graphics::fish
