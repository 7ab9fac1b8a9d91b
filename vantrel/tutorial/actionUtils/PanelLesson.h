#pragma once
#include <memory>
#include <string>

#include "foundation/geom/Rectangle.h"

namespace lumen::display {
class DisplayObject;
}
namespace vantrel::tutorial {
class TutorialActionItem;
}

namespace vantrel::tutorial::actionUtils::panelLesson {

// Appends to the item the arrow and the message aimed at the panel view,
// initialised at once, so that they run after the item's own utilities.
void aimArrowAndMessage(TutorialActionItem* item, const std::shared_ptr<lumen::display::DisplayObject>& view);
// The rectangle between two corners of `from`'s space, mapped into `to`'s.
foundation::geom::Rectangle mapped(lumen::display::DisplayObject& from, const foundation::geom::Rectangle& r,
                                   lumen::display::DisplayObject& to);
std::shared_ptr<lumen::display::DisplayObject> shared(lumen::display::DisplayObject* view);

}  // namespace vantrel::tutorial::actionUtils::panelLesson
