/*
 * Estimates server time as the device's wall clock plus a stored difference, and formats durations
 * for display. A server response or the saved values set the difference, and a repeating timer
 * then compares the wall clock with the elapsed clock to correct it when the device time is
 * changed. The shared state is guarded by one recursive lock, because locked methods call each
 * other. Log lines raised on other threads wait in a queue until the main thread next comes
 * through.
 */
#include "vantrel/domain/TimeUtil.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/Cc.h"
#include "foundation/NumberText.h"
#include "host/system/Clock.h"
#include "host/system/RepeatingTimer.h"
#include "vantrel/domain/LocalData.h"
#include "vantrel/resources/T.h"

namespace vantrel::domain {

using host::system::Clock;

namespace {

// "timeDiff" is kept as text; older saves held a 32-bit integer.
double savedDiff(const LocalData* data) {
  if (!data) return 0;
  const std::string text = data->getString(TimeUtil::KEY_TIME_DIFF);
  if (!text.empty()) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The whole text must be a finite number; something like "12x" falls through to the integer
    // read.
    if (end && *end == 0 && std::isfinite(value)) return value;
  }
  return data->getInt(TimeUtil::KEY_TIME_DIFF);
}

// Pads but never cuts: 7 becomes "07", 123 stays "123".
std::string twoDigits(int value) {
  std::string text = std::to_string(value);
  if (text.size() < 2) text = "0" + text;
  return text;
}

}  // namespace

TimeUtil::TimeUtil() = default;

// The timer's callback captures this object, so it has to be stopped before the members go away.
TimeUtil::~TimeUtil() { destroy(); }

double TimeUtil::localTime() { return Clock::wallMs(); }

double TimeUtil::localTimeSeconds() { return localTime() / 1000.0; }

double TimeUtil::getUTCTime() { return Clock::wallMs(); }

void TimeUtil::setDiffWithServerTimeMs(const foundation::Value& response) {
  std::lock_guard<std::recursive_mutex> lock(_lock);
  flushLog();
  LocalData* data = LocalData::getInstance();
  double diff = 0;
  std::string line;
  // A "local" key means no server times are read: the difference and the offset come from the
  // saved data, or from defaults.
  if (response.has("local")) {
    diff = savedDiff(data);
    _serverTimeZoneOffset = data && data->has(KEY_TIME_ZONE_OFFSET) ? data->getInt(KEY_TIME_ZONE_OFFSET)
                                                                    : DEFAULT_OFFSET_MS;
    line = "with local: ";
  } else {
    const double clientTime = response["clientTime"].toNumber();
    const double serverTime = response["serverTime"].toNumber();
    _serverTimeZoneOffset = response["offset"].toNumber();
    const double now = localTime();
    Cc::logch("TimeDiff", "time sync: server time:" + foundation::numberToString(serverTime) +
                              " request duration:" + foundation::numberToString(now - clientTime));
    // Server time 10000 against a local 9400 gives 600, which serverTimeMs later adds back to the
    // local clock.
    diff = serverTime - now;
    if (data) {
      data->setFloat(KEY_TIME_DIFF, std::trunc(diff));
      // Casting a double outside the 32-bit range is undefined, so the range is tested first. NaN
      // fails both comparisons and is stored as 0.
      const double offset = std::trunc(_serverTimeZoneOffset);
      data->setInt(KEY_TIME_ZONE_OFFSET,
                   offset >= -2147483648.0 && offset <= 2147483647.0 ? static_cast<std::int32_t>(offset) : 0);
    }
    line = "with server: ";
  }
  Cc::logch("TimeDiff", line + foundation::numberToString(diff));
  _diffWithServerTimeMs = diff;
  listenTimeChange();
}

// Leaves the timer null, so a repeated call does nothing and a later sync can start a new watch.
void TimeUtil::destroy() {
  std::unique_ptr<host::system::RepeatingTimer> stopped;
  {
    std::lock_guard<std::recursive_mutex> lock(_lock);
    stopped = std::move(timer);
  }
  // Stopped outside the lock: a running check may be waiting for it.
  if (stopped) stopped->stop();
}

void TimeUtil::listenTimeChange() {
  std::lock_guard<std::recursive_mutex> lock(_lock);
  // One watch is enough: repeated syncs keep the running timer.
  if (timer) return;
  timer = std::make_unique<host::system::RepeatingTimer>(WATCH_INTERVAL_MS, [this] { checkTime(); });
  timer->start();
}

void TimeUtil::checkTime() {
  std::lock_guard<std::recursive_mutex> lock(_lock);
  const double now = localTime();
  const double elapsed = Clock::elapsedMs();
  // The first check only sets the baseline, so its change comes out as 0.
  if (!oldTime) {
    oldTime = now;
    oldElapsed = elapsed;
  }
  // Both clocks advance together in normal running. If the wall clock moved 3605000 ms while 5000
  // ms elapsed, the user-visible clock jumped by 3600000.
  const double change = (now - *oldTime) - (elapsed - oldElapsed);
  oldTime = now;
  oldElapsed = elapsed;
  if (std::fabs(change) >= CLOCK_CHANGE_MS) timeChanged(change);
}

void TimeUtil::timeChanged(double jumpMs) { onSystemChangeTime(jumpMs); }

void TimeUtil::onSystemChangeTime(double jumpMs) {
  std::lock_guard<std::recursive_mutex> lock(_lock);
  // Moves the difference against the jump so server time stays put: 600 with a jump of 3600000
  // becomes -3599400, and the sum with the new wall time is unchanged.
  _diffWithServerTimeMs -= jumpMs;
  log("system time changed!! diff: " + foundation::numberToString(jumpMs));
}

void TimeUtil::log(std::string line) {
  if (std::this_thread::get_id() == _mainThread) {
    flushLog();
    Cc::logch("TimeDiff", line);
  } else {
    // Runs with the lock held by onSystemChangeTime, which also protects this queue.
    _pendingLog.push_back(std::move(line));
  }
}

void TimeUtil::flushLog() {
  if (_pendingLog.empty() || std::this_thread::get_id() != _mainThread) return;
  std::vector<std::string> lines;
  lines.swap(_pendingLog);
  for (const std::string& line : lines) Cc::logch("TimeDiff", line);
}

void TimeUtil::updateWithServerTimeMs(double serverTime) {
  std::lock_guard<std::recursive_mutex> lock(_lock);
  flushLog();
  const double diff = serverTime - localTime();
  // A reply that took longer to arrive gives a smaller difference, so only a larger one is
  // accepted: with 600 stored, 450 is ignored and 640 is taken. The new value is not written to
  // LocalData.
  if (diff > _diffWithServerTimeMs) {
    _diffWithServerTimeMs = diff;
    Cc::logch("TimeDiff", "time sync: server time: " + foundation::numberToString(serverTime));
    Cc::logch("TimeDiff", "with server: " + foundation::numberToString(diff));
  }
}

double TimeUtil::diffWithServerTimeMs() const {
  std::lock_guard<std::recursive_mutex> lock(_lock);
  return _diffWithServerTimeMs;
}

double TimeUtil::serverTimeMs() {
  std::lock_guard<std::recursive_mutex> lock(_lock);
  // Checked first, so a clock jump since the last timer tick is corrected before the sum is made.
  checkTime();
  flushLog();
  return localTime() + _diffWithServerTimeMs;
}

double TimeUtil::serverTimeZoneOffset() const {
  std::lock_guard<std::recursive_mutex> lock(_lock);
  return _serverTimeZoneOffset;
}

double TimeUtil::getServerMidnightTimeMs() {
  const double server = serverTimeMs();
  const double offset = serverTimeZoneOffset();
  // Shifts into the server's zone, rounds down to a day and shifts back. With an offset of three
  // hours, 22:30 UTC is 01:30 there, and the result is 21:00 UTC, the start of that day.
  return std::floor((server + offset) / DAY_MS) * DAY_MS - offset;
}

bool TimeUtil::watching() const {
  std::lock_guard<std::recursive_mutex> lock(_lock);
  return timer != nullptr;
}

int TimeUtil::secToMinutes(int seconds) { return seconds / 60; }

int TimeUtil::secToHours(int seconds) { return secToMinutes(seconds) / 60; }

// Each step drops the remainder: 90000 seconds become 1500 minutes, 25 hours, 1 day.
int TimeUtil::secToDays(int seconds) { return secToHours(seconds) / 24; }

std::string TimeUtil::t(const std::string& key) { return resources::T::domainText(T_DOMAIN, key); }

// Shows the two largest units and drops the rest: 90061 seconds give 1 day and 1 hour, 3661 give 1
// hour and 1 minute. Below a minute only seconds are shown.
std::string TimeUtil::formatDynamicDate(int seconds, const std::string& lang, bool isShort) {
  const std::string separator = lang == "ja" ? " " : isShort ? ":" : " : ";
  const int days = secToDays(seconds);
  const int hours = secToHours(seconds) % 24;
  const int minutes = (seconds / 60) % 60;
  const int secs = seconds % 60;
  if (days >= 1) return std::to_string(days) + t(T_DAYS) + separator + std::to_string(hours) + t(T_HOURS);
  if (hours >= 1) return std::to_string(hours) + t(T_HOURS) + separator + std::to_string(minutes) + t(T_MINUTES);
  if (minutes >= 1)
    return std::to_string(minutes) + t(T_MINUTES) + separator + std::to_string(secs) + t(T_SECONDS);
  return std::to_string(secs) + t(T_SECONDS);
}

// Hours do not wrap at a day: 90061 gives "25:01:01".
std::string TimeUtil::formatDynamicDateNumbers(int seconds) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", secToHours(seconds), (seconds / 60) % 60, seconds % 60);
  return buffer;
}

// For 125 seconds, compact gives "02:05" and the full form "00:02:05".
std::string TimeUtil::formatHMS(int seconds, bool compact) {
  const int hours = seconds / 3600;
  const std::string rest = twoDigits((seconds / 60) % 60) + ":" + twoDigits(seconds % 60);
  if (compact && hours == 0) return rest;
  return twoDigits(hours) + ":" + rest;
}

// Shows one unit, rounded down: 3599 seconds are 59 minutes and 5400 are 1 hour.
std::string TimeUtil::secondToString(int seconds, bool isShortMinutes, bool isShortHours) {
  if (seconds / 3600.0 < 1) {
    const int n = seconds / 60;
    if (isShortMinutes) return std::to_string(n) + t(T_MINUTES_SHORT);
    return std::to_string(n) + " " + t(choosePluralKey(n, MINUTES));
  }
  const int n = seconds / 3600;
  if (isShortHours) return std::to_string(n) + t(T_HOURS);
  return std::to_string(n) + " " + t(choosePluralKey(n, HOURS));
}

// Unlike secondToString this keeps the fraction: 5400 seconds give 1.5 hours.
std::string TimeUtil::secondToStringShort(int seconds) {
  const double hours = seconds / 3600.0;
  if (hours < 1) return foundation::numberToString(seconds / 60.0) + " " + t(T_MINUTES);
  return foundation::numberToString(hours) + " " + t(T_HOURS);
}

// Picks among three plural forms by the last digits: 1 and 21 take the first, 2 and 24 the second,
// 5, 11 and 12 the third. The teens are excluded through the remainder by 100, so 111 also takes
// the third.
const char* TimeUtil::choosePluralKey(int amount, const KeyTriple& keys) {
  const int ones = amount % 10;
  const int tens = amount % 100;
  if (ones == 1 && tens != 11) return keys[0];
  if (ones >= 2 && ones <= 4 && !(tens >= 10 && tens <= 19)) return keys[1];
  return keys[2];
}

// Compares calendar dates only, so both values should be broken down in the same time zone.
bool TimeUtil::isDaysEqual(const std::tm& a, const std::tm& b) {
  return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday;
}

}  // namespace vantrel::domain
