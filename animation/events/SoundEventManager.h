#pragma once
#include "display/events/EventDispatcher.h"

namespace rig::events {

// The one dispatcher of sound events. A second construction throws
// IllegalOperationError "Singleton already constructed!".
class SoundEventManager : public lumen::events::EventDispatcher {
 public:
  SoundEventManager();
  static SoundEventManager* getInstance();

 private:
  static bool& sConstructed();
};

}  // namespace rig::events
