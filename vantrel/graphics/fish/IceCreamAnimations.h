#pragma once
#include <memory>
#include <vector>

#include "vantrel/graphics/fish/FieldAnimations.h"

namespace vantrel::graphics::layers {
class HintsLayer;
}

namespace vantrel::graphics::fish {

// Every 4 s one ice cream that shows no hint plays its idle effect, lifted
// above the other stones while it plays. At most one is lifted at a time,
// and none once the timer stops.
class IceCreamAnimations : public FieldAnimations {
 public:
  static constexpr float DELAY_CRAFT = 4.0f;

  IceCreamAnimations();
  ~IceCreamAnimations() override;

  void startTimer() override;
  void stopTimer() override;
  bool availablePlay(game::GameStone* stone, StoneWrapper* wrapper) override;
  void playView(StoneWrapper* wrapper) override;
  std::shared_ptr<game::selector::IStoneSelector> getSelector() override;
  virtual void wrapperToDefault(std::weak_ptr<StoneWrapper> wrapper);

  // The wrappers lifted now, first lifted first.
  std::size_t liftedCount() const { return _movedStones.size(); }

  // Injected.
  layers::HintsLayer* _hintsLayer = nullptr;

 private:
  INJECT_DECLARE();
  class HintsOf;

  void cancelCalls();

  // Weak: a lifted stone may explode before it comes down.
  std::vector<std::weak_ptr<StoneWrapper>> _movedStones;
  std::unique_ptr<HintsOf> _hints;
  // Made once: every timer stop cancels its calls, and a callback made
  // afresh allocates its closure.
  const foundation::Callback<void(std::weak_ptr<StoneWrapper>)> _toDefault{this, &IceCreamAnimations::wrapperToDefault};
};

}  // namespace vantrel::graphics::fish
