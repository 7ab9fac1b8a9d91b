#pragma once
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace vantrel::windows {

using dialogManager::dialogWindowParams::ComixDialogParams;

}  // namespace vantrel::windows
