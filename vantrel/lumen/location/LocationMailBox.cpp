/*
 * Limits the star count, sizes the tutorial circle from the mailbox clip and describes the class
 * to the injector.
 */
#include "vantrel/lumen/location/LocationMailBox.h"

#include <algorithm>
#include <cmath>

#include "display/text/TextField.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/domain/MailBoxInfo.h"
#include "vantrel/loader/RigAnimationClip.h"

namespace vantrel::lumen::location {

LocationMailBox::LocationMailBox() = default;
LocationMailBox::~LocationMailBox() = default;

void LocationMailBox::setStars(int current, int total) {
  _totalStars = total;
  // A current count of 7 with a total of 5 is stored as 5, while 3 of 5 stays 3.
  _curStars = std::min(current, total);
}

int LocationMailBox::getTuturialCircleRadius() {
  if (!_animationClip) return 0;
  // A clip of 90 by 121 in its parent's space gives 60.5, cut to 60.
  const auto bounds = _animationClip->getBounds(_animationClip->parent());
  return static_cast<int>(std::trunc(std::max(bounds.width, bounds.height) * 0.5f));
}

// The names in the JSON must match the field entries below it, so rename them together. Only the
// tutorial view is marked optional.
INJECT_CLASS(LocationMailBox, "com.tramlo.vantrel.lumen.location.LocationMailBox", nullptr,
             R"({"vars":[{"name":"_tutorialView","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.tutorial.ITutorialView"},)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"}]})")
    .ctor<>()
    .field("_tutorialView", &LocationMailBox::_tutorialView)
    .field("_ed", &LocationMailBox::_ed);

}  // namespace vantrel::lumen::location
