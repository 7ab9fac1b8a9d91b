/*
 * Drives the label of an event level: plays the animation of its stage and refreshes the remaining
 * time every second through Ticker. setTime writes the time at once and then registers the
 * listener, which stays until destroy or the destructor removes it. The time left is the chest
 * event's expiry less the server time, or less the local time when there is no TimeUtil.
 */
#include "vantrel/lumen/location/EventRoadPoint.h"

#include <algorithm>
#include <cmath>

#include "vantrel/ApplicationConfig.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/TimeUtil.h"
#include "vantrel/domain/UserRewardEvent.h"

namespace vantrel::lumen::location {

EventRoadPoint::EventRoadPoint() = default;
EventRoadPoint::~EventRoadPoint() {
  // The listener captures this object by raw pointer, so it must not outlive it. After destroy,
  // _tick is empty and nothing is left to remove.
  if (_tick)
    if (auto* ticker = Ticker::getInstance()) ticker->removeListenerSec1(_tick, true);
}

void EventRoadPoint::destroy() {
  if (_tick) {
    if (auto* ticker = Ticker::getInstance()) ticker->removeListenerSec1(_tick, true);
    _tick.reset();
  }
  LocationRoadPoint::destroy();
}

void EventRoadPoint::setStateStar(int, bool, CompleteCallback) { _locked = false; }

void EventRoadPoint::setStage(int stage) { gotoAndPlay(STAGE_ANIMATION + std::to_string(stage)); }

void EventRoadPoint::setTime() {
  updateTime(0);
  // A repeated call only refreshes the text; overwriting _tick would lose the handle needed to
  // remove the first listener.
  if (_tick) return;
  _tick = Ticker::callback([this](float seconds) { updateTime(seconds); });
  if (auto* ticker = Ticker::getInstance()) ticker->addListenerSec1(_tick);
}

int EventRoadPoint::secondsLeft() {
  auto* repository = domain::M3Repository::getInstance();
  auto* user = repository ? repository->user() : nullptr;
  if (!user || !user->chests()) return 0;
  domain::TimeUtil* time = repository->timeUtil();
  const double now = time ? time->serverTimeMs() : domain::TimeUtil::localTime();
  // Milliseconds become whole seconds, rounded towards zero: 4999 ms left give 4. The upper bound
  // keeps a very distant expiry within the range of int before the cast.
  const double left = std::trunc((user->chests()->expires() - now) / 1000.0);
  // An event that is over shows zero, not a negative time.
  return left > 0 ? static_cast<int>(std::min(left, 2147483647.0)) : 0;
}

void EventRoadPoint::updateTime(float) {
  std::string lang = "en";
  if (auto* config = ApplicationConfig::getInstance()) lang = config->serverLang();
  setTimerText(domain::TimeUtil::formatDynamicDate(secondsLeft(), lang, true));
}

}  // namespace vantrel::lumen::location
