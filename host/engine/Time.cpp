/*
 * Advances the frame clock, counting a negative delta as zero, and hands out rising event
 * timestamps.
 */
#include "host/engine/Time.h"

#include <algorithm>

namespace host::engine {

void Time::advance(double delta) {
  _delta = std::max(0.0, delta);
  _time += _delta;
  ++_frames;
}

double Time::nextEventTimestamp() {
  // From time 2.0, three events in one frame get 2.0, 2.001 and 2.002.
  _lastStamp = std::max(_time, _lastStamp + EVENT_STEP);
  return _lastStamp;
}

}  // namespace host::engine
