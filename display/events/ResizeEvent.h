#pragma once
#include <memory>

#include "display/events/Event.h"

namespace lumen::events {

// Never bubbles; the size is read through width() and height().
class ResizeEvent : public Event {
 public:
  static constexpr const char* RESIZE = "resize";
  ResizeEvent(std::string type, int width, int height)
      : Event(std::move(type), false), _width(width), _height(height) {}
  int width() const { return _width; }
  int height() const { return _height; }

 private:
  int _width, _height;
};

}  // namespace lumen::events
