#pragma once
#include <memory>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::graphics {
class M3GameEvent;
}
namespace vantrel::graphics::layers {
class FriendHelpLayer;
class HintsLayer;
class PlatformGlowLayer;
}  // namespace vantrel::graphics::layers
namespace vantrel::graphics::fish {
class SandAnimations;
class SquareAnimations;
class SuperStoneAnimations;
}  // namespace vantrel::graphics::fish
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::commands {

// The hint and idle-animation switches.
class InteractionCommand : public foundation::Object {
 public:
  // Seconds before a hint may show after an unlock that names none.
  static constexpr double DEFAULT_UNLOCK_DELAY = 5;

  InteractionCommand();
  ~InteractionCommand() override;

  virtual void activateHints();
  // Stops the help timers and restarts the idle countdowns from their full delay.
  virtual void deactivateHints();
  virtual void lockHints();
  // The event's number is the delay; without any data the friend help unlocks too.
  virtual void unlockHints();

  std::shared_ptr<graphics::layers::HintsLayer> hints;
  std::shared_ptr<graphics::layers::FriendHelpLayer> friendHelp;
  graphics::M3GameEvent* event = nullptr;
  std::shared_ptr<graphics::layers::PlatformGlowLayer> platformGlowLayer;
  std::shared_ptr<graphics::fish::SquareAnimations> squareAnimations;
  std::shared_ptr<graphics::fish::SuperStoneAnimations> superStoneAnimations;
  std::shared_ptr<graphics::fish::SandAnimations> sandAnimations;
  timeline::GameTimeline* timeline = nullptr;

 private:
  INJECT_DECLARE();

  void restartIdle();
};

}  // namespace vantrel::game::commands
