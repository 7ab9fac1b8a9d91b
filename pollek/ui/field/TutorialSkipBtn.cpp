/*
 * Registers the skip button class by its string name, with the tutorial's own button as parent and
 * a constructor without arguments.
 */
#include "pollek/ui/field/TutorialSkipBtn.h"

#include "inject/reflection/ClassBuilder.h"

namespace pollek::ui::field {

TutorialSkipBtn::TutorialSkipBtn() = default;
TutorialSkipBtn::~TutorialSkipBtn() = default;

INJECT_CLASS(TutorialSkipBtn, "com.tramlo.pollek.ui.field.TutorialSkipBtn", "com.tramlo.vantrel.tutorial.TutorialSkipBtn",
             nullptr)
    .ctor<>();

}  // namespace pollek::ui::field
