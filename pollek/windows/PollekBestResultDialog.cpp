/*
 * Registers the best result dialog by name as a child of the engine's, with no metadata of its
 * own.
 */
#include "pollek/windows/PollekBestResultDialog.h"

#include "inject/reflection/ClassBuilder.h"

namespace pollek::windows {

INJECT_CLASS(PollekBestResultDialog, "com.tramlo.pollek.windows.PollekBestResultDialog",
             "com.tramlo.vantrel.windows.BestResultDialog", "{}")
    .ctor<>();

PollekBestResultDialog::PollekBestResultDialog() = default;

}  // namespace pollek::windows
