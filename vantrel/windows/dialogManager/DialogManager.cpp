#include "vantrel/windows/dialogManager/DialogManager.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::windows::dialogManager {

DialogManager::DialogManager() = default;
DialogManager::~DialogManager() = default;

INJECT_EXTERNAL_CLASS(DialogManager, "com.tramlo.vantrel.windows.dialogManager.DialogManager", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::windows::dialogManager
