#pragma once
#include <memory>
#include <string>

#include "foundation/events/Event.h"

namespace vantrel::ui::field::events {

// Sent by the board screen's own dispatcher once it has been shown or hidden.
class GameFieldUIEvent : public foundation::events::Event {
 public:
  static constexpr const char* SHOW_COMPLETE = "show_complete";
  static constexpr const char* HIDE_COMPLETE = "hide_complete";

  explicit GameFieldUIEvent(std::string type);
  ~GameFieldUIEvent() override;

  std::shared_ptr<foundation::events::Event> clone() const override;
};

}  // namespace vantrel::ui::field::events
