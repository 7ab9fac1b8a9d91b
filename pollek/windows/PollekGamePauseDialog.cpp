/*
 * Hands the engine's pause dialog this class's two layout names.
 */
#include "pollek/windows/PollekGamePauseDialog.h"

namespace pollek::windows {

PollekGamePauseDialog::PollekGamePauseDialog() : GamePauseDialog(TEMPLATE_LANDSCAPE, TEMPLATE_PORTRAIT) {}

}  // namespace pollek::windows
