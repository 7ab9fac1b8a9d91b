#include "pollek/windows/PollekGameGoalDialog.h"

#include "inject/reflection/ClassBuilder.h"

namespace pollek::windows {

INJECT_CLASS(PollekGameGoalDialog, "com.tramlo.pollek.windows.PollekGameGoalDialog",
             "com.tramlo.vantrel.windows.GameGoalDialog",
             R"({"meta":[{"name":"OIG","params":[{"key":"name","value":"PopupCanvas.tfTitle"},)"
             R"({"key":"name","value":"PopupCanvas.Ribbon.tfTitle"}]},)"
             R"({"name":"OIG","params":[{"key":"name","value":"PopupCanvas.tfDescr"},)"
             R"({"key":"name","value":"PopupCanvas.tfDescription"}]}]})")
    .ctor<>();

// Built here, not by the base: the moved paths are known only to this class.
PollekGameGoalDialog::PollekGameGoalDialog() : GameGoalDialog(Deferred{}) { setUp(); }

}  // namespace pollek::windows
