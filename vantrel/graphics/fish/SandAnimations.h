#pragma once
#include "vantrel/graphics/fish/FieldAnimations.h"

namespace vantrel::graphics::fish {

// Every 5 s one sand-covered stone plays the sand's active clip. The hint
// toggle restarts it.
class SandAnimations : public FieldAnimations {
 public:
  static constexpr float DELAY = 5;

  SandAnimations();
  ~SandAnimations() override;

  void playView(StoneWrapper* wrapper) override;
  std::shared_ptr<game::selector::IStoneSelector> getSelector() override;
  float getDelay() const override { return DELAY; }

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::graphics::fish
