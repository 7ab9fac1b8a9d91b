/*
 * Hands the ordinary landscape and portrait template names to the base.
 */
#include "pollek/windows/PollekLevelWinDialog.h"

namespace pollek::windows {

PollekLevelWinDialog::PollekLevelWinDialog() : LevelWinDialog(TEMPLATE_NAME_LANDSCAPE, TEMPLATE_NAME_PORTRAIT) {}

}  // namespace pollek::windows
