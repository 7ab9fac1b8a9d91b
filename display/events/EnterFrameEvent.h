/*
 * An event that carries a time fixed at construction; the caller passes the type, which
 * ENTER_FRAME does not supply by itself.
 */
#pragma once
#include "display/events/Event.h"

namespace lumen::events {

class EnterFrameEvent : public Event {
 public:
  static constexpr const char* ENTER_FRAME = "enterFrame";
  EnterFrameEvent(std::string type, float passedTime, bool bubbles = false)
      : Event(std::move(type), bubbles), mPassedTime(passedTime) {}
  float passedTime() const { return mPassedTime; }

 private:
  float mPassedTime;
};

}  // namespace lumen::events
