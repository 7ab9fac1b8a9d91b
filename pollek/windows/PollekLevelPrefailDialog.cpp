#include "pollek/windows/PollekLevelPrefailDialog.h"

namespace pollek::windows {

PollekLevelPrefailDialog::PollekLevelPrefailDialog() : LevelPrefailDialog(TEMPLATE_LANDSCAPE, TEMPLATE_PORTRAIT) {}

}  // namespace pollek::windows
