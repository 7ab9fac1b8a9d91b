#pragma once
#include <memory>

#include "foundation/Object.h"

namespace lumen::display {
class DisplayObject;
}
namespace vantrel::domain::tutorial {
class TutorialActionArrowData;
}

namespace vantrel::tutorial::blockerData {

// One arrow of a `showArrow` call: where it points and, when given, the
// display object whose coordinates the point is in.
class ShowArrowData : public foundation::Object {
 public:
  ShowArrowData() = default;
  ShowArrowData(std::shared_ptr<domain::tutorial::TutorialActionArrowData> arrowData,
                std::shared_ptr<lumen::display::DisplayObject> target)
      : arrowData(std::move(arrowData)), target(std::move(target)) {}

  std::shared_ptr<domain::tutorial::TutorialActionArrowData> arrowData;
  std::shared_ptr<lumen::display::DisplayObject> target;
};

}  // namespace vantrel::tutorial::blockerData
