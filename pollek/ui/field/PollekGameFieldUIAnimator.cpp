/*
 * Tells the engine's animator which of the screen's elements to slide, reading them from the
 * screen at each call, so newly bound panels are picked up.
 */
#include "pollek/ui/field/PollekGameFieldUIAnimator.h"

#include "pollek/ui/field/PollekGameFieldUI.h"

namespace pollek::ui::field {

PollekGameFieldUIAnimator::PollekGameFieldUIAnimator(PollekGameFieldUI* ui) : GameFieldUIAnimator(ui), _owner(ui) {}
PollekGameFieldUIAnimator::~PollekGameFieldUIAnimator() = default;

std::vector<std::shared_ptr<lumen::display::DisplayObject>> PollekGameFieldUIAnimator::getObjectsToAnimate() {
  auto shared = [](lumen::display::DisplayObject* object) {
    return object ? object->sharedFromThis<lumen::display::DisplayObject>() : nullptr;
  };
  // The list has four entries in any case, with null where the template lacks the element.
  return {shared(_owner->levelProgressPanel()), shared(_owner->heroContainerElement()),
          shared(_owner->settingsElement()), shared(_owner->boostersPanelElement())};
}

}  // namespace pollek::ui::field
