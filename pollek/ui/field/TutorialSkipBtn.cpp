#include "pollek/ui/field/TutorialSkipBtn.h"

#include "inject/reflection/ClassBuilder.h"

namespace pollek::ui::field {

TutorialSkipBtn::TutorialSkipBtn() = default;
TutorialSkipBtn::~TutorialSkipBtn() = default;

void TutorialSkipBtn::onUIInitialized() {
  UIButton::onUIInitialized();
  // Hidden until a tutorial offers a skip.
  if (!_callback) visible(false);
}

lumen::display::DisplayObjectContainer* TutorialSkipBtn::getBtnParent() const { return parent(); }

void TutorialSkipBtn::showSkip(std::function<void()> callback) {
  _callback = std::move(callback);
  visible(true);
}

void TutorialSkipBtn::hide() {
  _callback = nullptr;
  visible(false);
}

void TutorialSkipBtn::triggered() {
  UIButton::triggered();
  // Taken before the call: the callback may offer a new skip.
  auto callback = std::move(_callback);
  _callback = nullptr;
  visible(false);
  if (callback) callback();
}

INJECT_CLASS(TutorialSkipBtn, "com.tramlo.pollek.ui.field.TutorialSkipBtn",
             "com.tramlo.vantrel.ui.constructor.elements.UIButton", nullptr)
    .ctor<>();

}  // namespace pollek::ui::field
