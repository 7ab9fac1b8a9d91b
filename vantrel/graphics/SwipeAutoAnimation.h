#pragma once
#include <functional>
#include <memory>
#include "foundation/Object.h"

namespace vantrel::game {
class Combination;
}
namespace vantrel::tutorial {
class HelpersHand;
}

namespace vantrel::graphics {

// Stands in for the board view's automatic swipe animation: created with the level's
// graphics, it shows nothing yet.
class SwipeAutoAnimation : public foundation::Object {
 public:
  SwipeAutoAnimation();
  ~SwipeAutoAnimation() override;
  // Plays the hand along the chain; until the view lands it completes at once.
  virtual void startAnimation(std::shared_ptr<game::Combination> /*combination*/, std::function<void()> complete) {
    if (complete) complete();
  }
  bool speedUp = false;
  tutorial::HelpersHand* helpersHand = nullptr;
};

}  // namespace vantrel::graphics
