/*
 * Builds tutorial events and copies them.
 */
#include "vantrel/tutorial/TutorialEvent.h"

#include "vantrel/tutorial/TutorialEventData.h"

namespace vantrel::tutorial {

TutorialEvent::TutorialEvent(std::string type, std::shared_ptr<TutorialEventData> data)
    : Event(std::move(type)), data(std::move(data)) {}

TutorialEvent::~TutorialEvent() = default;

// The copy shares the payload, so a change to data through one event shows in the other.
std::shared_ptr<foundation::events::Event> TutorialEvent::clone() const {
  return std::make_shared<TutorialEvent>(type(), data);
}

}  // namespace vantrel::tutorial
