#pragma once
#include "foundation/Object.h"

namespace vantrel::game::commands {

// The hint-animation switches.
class InteractionCommand : public foundation::Object {
 public:
  InteractionCommand();
  ~InteractionCommand() override;

  virtual void activateHints();
  virtual void deactivateHints();
  virtual void lockHints();
  virtual void unlockHints();
};

}  // namespace vantrel::game::commands
