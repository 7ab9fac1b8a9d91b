#pragma once
#include "vantrel/state/MapState.h"

namespace pollek::states {

// The title's map: an empty menu layer above the location for now.
class PollekMapState : public vantrel::state::MapState {
 public:
  void initUI() override;

 private:
  INJECT_DECLARE();
};

}  // namespace pollek::states
