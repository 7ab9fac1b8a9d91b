#pragma once

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::selector {

// What ICE_CREAM_NO_HINT asks of the hints layer.
class IHintAnimations {
 public:
  virtual ~IHintAnimations() = default;
  // True while a hint animation runs on the stone's view.
  virtual bool hasHintAnimation(GameStone* stone) = 0;
};

}  // namespace vantrel::game::selector
