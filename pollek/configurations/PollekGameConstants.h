#pragma once

#include <memory>

#include "foundation/Object.h"

namespace vantrel::dataSourcesObjs {
class StartBoosterDataSource;
}

namespace pollek::configurations {

// The title's game constants. So far the per-kind stone timings, which the
// constructor writes into the engine's stone kinds, and the default start
// boosters.
class PollekGameConstants : public foundation::Object {
 public:
  // The hand's animation on a booster button in a booster lesson.
  static constexpr const char* BOOSTER_SELECT_UTILL_TAP = "tap_swaped";

  PollekGameConstants();
  ~PollekGameConstants() override;

  // What a level whose data name no start boosters offers: a super, an ice
  // cream and four squares, before the first move. A new record each call.
  static std::shared_ptr<vantrel::dataSourcesObjs::StartBoosterDataSource> defaultStartBoosters();
  virtual std::shared_ptr<vantrel::dataSourcesObjs::StartBoosterDataSource> startBoosters() const {
    return defaultStartBoosters();
  }

  // Sets waitForExplosion and unlockFallDelay of the title's stone kinds;
  // every other kind keeps the engine defaults. Running it again changes
  // nothing.
  virtual void initStoneTypeParams();
};

}  // namespace pollek::configurations
