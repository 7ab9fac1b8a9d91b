#pragma once
#include "vantrel/booster/BoosterController.h"

namespace pollek::booster {

// The title's booster controller: its handlers for the boosters it sells.
class PollekBoosterController : public vantrel::booster::BoosterController {
 protected:
  void initBoosters() override;
};

}  // namespace pollek::booster
