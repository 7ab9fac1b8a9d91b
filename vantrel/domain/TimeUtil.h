#pragma once
#include <array>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/Value.h"

namespace host::system {
class RepeatingTimer;
}

namespace vantrel::domain {

// Server time: device time plus a difference learnt from the time
// synchronisation, kept for offline starts, raised by later replies and
// corrected when the device clock is moved. Also the duration and date
// texts of the game.
class TimeUtil {
 public:
  using KeyTriple = std::array<const char*, 3>;

  static constexpr const char* T_DOMAIN = "timeUnit";
  static constexpr const char* T_DAYS = "days";
  static constexpr const char* T_HOURS = "hours";
  static constexpr const char* T_MINUTES = "minutes";
  static constexpr const char* T_SECONDS = "seconds";
  static constexpr const char* T_MINUTES_SHORT = "minute_short";
  static constexpr KeyTriple DAYS{"day", "day_genitive", "day_genitive_plural"};
  static constexpr KeyTriple HOURS{"hour", "hour_genitive", "hour_genitive_plural"};
  static constexpr KeyTriple MINUTES{"minute", "minute_genitive", "minute_genitive_plural"};
  static constexpr KeyTriple SECONDS{"second", "second_genitive", "second_genitive_plural"};

  static constexpr const char* KEY_TIME_DIFF = "timeDiff";
  static constexpr const char* KEY_TIME_ZONE_OFFSET = "timeZoneOffset";
  static constexpr double DEFAULT_OFFSET_MS = -14400000.0;
  static constexpr double CLOCK_CHANGE_MS = 5000.0;
  static constexpr int WATCH_INTERVAL_MS = 500;
  static constexpr double DAY_MS = 86400000.0;

  TimeUtil();
  virtual ~TimeUtil();

  static double localTime();
  static double localTimeSeconds();
  static double getUTCTime();

  virtual void setDiffWithServerTimeMs(const foundation::Value& response);
  virtual void destroy();
  virtual void listenTimeChange();
  virtual void checkTime();
  virtual void timeChanged(double jumpMs);
  virtual void onSystemChangeTime(double jumpMs);
  virtual void updateWithServerTimeMs(double serverTime);
  virtual double diffWithServerTimeMs() const;
  virtual double serverTimeMs();

  double serverTimeZoneOffset() const;
  double getServerMidnightTimeMs();
  bool watching() const;

  static int secToMinutes(int seconds);
  static int secToHours(int seconds);
  static int secToDays(int seconds);
  static std::string formatDynamicDate(int seconds, const std::string& lang = "en", bool isShort = false);
  static std::string formatDynamicDateNumbers(int seconds);
  static std::string formatHMS(int seconds, bool compact = false);
  static std::string secondToString(int seconds, bool isShortMinutes = false, bool isShortHours = false);
  static std::string secondToStringShort(int seconds);
  static const char* choosePluralKey(int amount, const KeyTriple& keys);
  static bool isDaysEqual(const std::tm& a, const std::tm& b);

 private:
  static std::string t(const std::string& key);
  // The log is the main thread's: lines of the timer's thread wait for it.
  void log(std::string line);
  void flushLog();

  mutable std::recursive_mutex _lock;
  double _diffWithServerTimeMs = 0;
  double _serverTimeZoneOffset = 0;
  std::unique_ptr<host::system::RepeatingTimer> timer;
  std::optional<double> oldTime;
  // The elapsed-time reading beside oldTime: what the device clock moved
  // beyond it is a clock change, the rest is time that passed.
  double oldElapsed = 0;
  std::thread::id _mainThread = std::this_thread::get_id();
  std::vector<std::string> _pendingLog;
};

}  // namespace vantrel::domain
