/*
 * Numbers the phases; EventDispatcher tests only for CAPTURING_PHASE.
 */
#pragma once

namespace foundation::events {

struct EventPhase {
  static constexpr int CAPTURING_PHASE = 0;
  static constexpr int AT_TARGET = 1;
  static constexpr int BUBBLING_PHASE = 2;
};

}  // namespace foundation::events
