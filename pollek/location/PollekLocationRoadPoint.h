#pragma once
#include <string>

#include "vantrel/lumen/location/EventRoadPoint.h"
#include "vantrel/lumen/location/LocationRoadPoint.h"

namespace pollek::location {

// The font of the map's numbers: the title's label font, else the engine's.
std::string locationLevelFont();
// The glow of the map's numbers, where the font has one.
void glow(::lumen::text::TextField& text, std::uint32_t color);

// The title's level label: a small glowing number on the slot "text".
class PollekLocationRoadPoint : public vantrel::lumen::location::LocationRoadPoint {
 public:
  void setText(const std::string& text) override;
};

// A reward-event label: no level number, the time left on "timerText".
class PollekEventRoadPoint : public vantrel::lumen::location::EventRoadPoint {
 public:
  static constexpr std::uint32_t COLOR = 0xFFFFFF;
  static constexpr int TIMER_TEXT_WIDTH = 54;
  static constexpr int TIMER_TEXT_HEIGHT = 32;

  void setText(const std::string& text) override;
  void setTimerText(const std::string& text) override;
  ::lumen::text::TextField* txtTimer() const { return _txtTimer.get(); }
};

}  // namespace pollek::location
