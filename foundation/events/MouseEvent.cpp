/*
 * Builds, copies and prints pointer events. The constructor hands type and flags to Event and
 * stores the rest; clone() feeds the current fields back through that constructor, and toString()
 * adds them to the text from baseFields().
 */
#include "foundation/events/MouseEvent.h"

#include "foundation/NumberText.h"

namespace foundation::events {

namespace {
const char* flag(bool b) { return b ? "true" : "false"; }
}  // namespace

MouseEvent::MouseEvent(std::string type, bool bubbles, bool cancelable, float localX_, float localY_,
                       Object* relatedObject_, bool ctrlKey_, bool altKey_, bool shiftKey_, bool buttonDown_,
                       int delta_, bool commandKey_, int clickCount_)
    : Event(std::move(type), bubbles, cancelable),
      altKey(altKey_),
      buttonDown(buttonDown_),
      clickCount(clickCount_),
      commandKey(commandKey_),
      ctrlKey(ctrlKey_),
      delta(delta_),
      localX(localX_),
      localY(localY_),
      relatedObject(relatedObject_),
      shiftKey(shiftKey_) {}

// Arguments must follow the constructor's order: the neighbouring bools would still compile if two
// were swapped. relatedObject is shared with the copy, not duplicated.
std::shared_ptr<Event> MouseEvent::clone() const {
  return std::make_shared<MouseEvent>(_type, _bubbles, _cancelable, localX, localY, relatedObject, ctrlKey, altKey,
                                      shiftKey, buttonDown, delta, commandKey, clickCount);
}

std::string MouseEvent::toString() const {
  // The name is asked of the live object, so a non-null relatedObject must still exist when the
  // event is printed.
  std::string related = relatedObject ? "[object " + relatedObject->className() + "]" : "null";
  return "[MouseEvent " + baseFields() + " localX=" + floatToString(localX) + " localY=" + floatToString(localY) +
         " relatedObject=" + related + " ctrlKey=" + flag(ctrlKey) + " altKey=" + flag(altKey) +
         " shiftKey=" + flag(shiftKey) + " buttonDown=" + flag(buttonDown) + " delta=" + std::to_string(delta) + "]";
}

}  // namespace foundation::events
