#pragma once

namespace vantrel::ui {

// Names of the interface's events on the repository's bus.
class UIEvents {
 public:
  // Asks the level state to close the running level.
  static constexpr const char* CLOSE_LEVEL = "closeLevelClick";
};

}  // namespace vantrel::ui
