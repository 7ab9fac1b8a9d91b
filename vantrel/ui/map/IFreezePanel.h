#pragma once

namespace foundation::events {
class Event;
}

namespace vantrel::ui::map {

// A panel that can hold the values it shows while an animation runs.
class IFreezePanel {
 public:
  virtual ~IFreezePanel() = default;
  // Follows the player's record again and shows its current values; nothing
  // when the panel is not frozen.
  virtual void unfreeze(foundation::events::Event* event = nullptr) = 0;
};

}  // namespace vantrel::ui::map
