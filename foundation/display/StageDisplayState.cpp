/*
 * Creates one object per display state and publishes its address, so states are compared by
 * pointer.
 */
#include "foundation/display/StageDisplayState.h"

namespace foundation::display {

StageDisplayState::StageDisplayState(const std::string&) {}

namespace {
// The texts only label these lines: the constructor drops them, leaving the address as the sole
// difference.
const StageDisplayState fullScreen("fullScreen");
const StageDisplayState fullScreenInteractive("fullScreenInteractive");
const StageDisplayState normal("normal");
}  // namespace

const StageDisplayState* const StageDisplayState::FULL_SCREEN = &fullScreen;
const StageDisplayState* const StageDisplayState::FULL_SCREEN_INTERACTIVE = &fullScreenInteractive;
const StageDisplayState* const StageDisplayState::NORMAL = &normal;

}  // namespace foundation::display
