/*
 * Declares the text event that also reports an error number, and the text helper its subclasses
 * share.
 */
#pragma once
#include "foundation/events/TextEvent.h"

namespace foundation::events {

class ErrorEvent : public TextEvent {
 public:
  static constexpr const char* ERROR = "error";

  explicit ErrorEvent(std::string type, bool bubbles = false, bool cancelable = false, std::string text = "",
                      int id = 0);
  std::shared_ptr<Event> clone() const override;
  std::string toString() const override;

  int errorID;

 protected:
  // Ends with "]", so a caller puts just its opening "[Name " in front.
  std::string errorFields() const;
};

}  // namespace foundation::events
