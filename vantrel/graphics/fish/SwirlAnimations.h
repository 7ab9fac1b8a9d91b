#pragma once
#include "vantrel/graphics/fish/FieldAnimations.h"

namespace vantrel::graphics::fish {

// Swirls spin in turn, unless a blocker covers them.
class SwirlAnimations : public FieldAnimations {
 public:
  static constexpr float DELAY_START = 10.0f;

  SwirlAnimations();
  ~SwirlAnimations() override;

  void startTimer() override;
  bool availablePlay(game::GameStone* stone, StoneWrapper* wrapper) override;
  void playView(StoneWrapper* wrapper) override;
  std::shared_ptr<game::selector::IStoneSelector> getSelector() override;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::graphics::fish
