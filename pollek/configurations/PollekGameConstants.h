#pragma once

#include "foundation/Object.h"

namespace pollek::configurations {

// The title's game constants. So far only the per-kind stone timings, which
// the constructor writes into the engine's stone kinds.
class PollekGameConstants : public foundation::Object {
 public:
  PollekGameConstants();
  ~PollekGameConstants() override;

  // Sets waitForExplosion and unlockFallDelay of the title's stone kinds;
  // every other kind keeps the engine defaults. Running it again changes
  // nothing.
  virtual void initStoneTypeParams();
};

}  // namespace pollek::configurations
