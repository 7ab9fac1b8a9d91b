/*
 * Drives TimeUtil from a fake clock and checks the server time it derives as wall time plus a
 * learnt difference. The fixture makes the timer manual, so the watch ticks when a test calls run
 * or fireAll. In these tests clock.advance stands for time passing and clock.jump for a changed
 * device clock, and the watch has to tell them apart. Two tests use the real timer thread instead,
 * and the formatting test needs no clock.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "foundation/MemoryLog.h"
#include "foundation/Value.h"
#include "host/system/Clock.h"
#include "host/system/RepeatingTimer.h"
#include "support/DataFolderFixture.h"
#include "vantrel/domain/LocalData.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/domain/TimeUtil.h"
#include "vantrel/resources/T.h"

using foundation::Value;
using host::system::Clock;
using host::system::FakeClock;
using host::system::RepeatingTimer;
using vantrel::domain::LocalData;
using vantrel::domain::TimeUtil;

namespace {

// 2026-12-30 10:00:00 UTC.
constexpr double NOON_MS = 1798624800000.0;
constexpr double HOUR_MS = 3600000.0;

class ServerTime : public testsupport::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    clock.wallMs = NOON_MS;
    clock.elapsedMs = 1000;
    // The fake clock and manual ticks have to be in place before a test makes its TimeUtil and
    // starts the watch.
    Clock::setFake(&clock);
    RepeatingTimer::setManual(true);
    LocalData::init("app");
  }
  void TearDown() override {
    RepeatingTimer::setManual(false);
    // The fake is a member of this fixture and goes with it, so the pointer must not outlive the
    // test.
    Clock::setFake(nullptr);
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
    DataFolderTest::TearDown();
  }
  static Value offline() { return Value::map({{"local", true}}); }
  // clientTime is the fake wall time now, so the learnt difference is serverTime minus that:
  // online(NOON_MS + 7000, 0) at NOON_MS gives 7000.
  Value online(double serverTime, double offset) {
    return Value::map({{"clientTime", clock.wallMs.load()}, {"serverTime", serverTime}, {"offset", offset}});
  }
  // The watch's 500 ms ticks over the given time.
  void run(double ms) {
    // Time moves before each tick, so a tick sees a full interval gone by. run(2000) makes four
    // ticks; run(700) would round up to two.
    for (double t = 0; t < ms; t += TimeUtil::WATCH_INTERVAL_MS) {
      clock.advance(TimeUtil::WATCH_INTERVAL_MS);
      RepeatingTimer::fireAll();
    }
  }

  FakeClock clock;
};

}  // namespace

TEST_F(ServerTime, OfflineStartWithoutSavedKeysUsesTheDefaults) {
  TimeUtil time;
  time.setDiffWithServerTimeMs(offline());
  EXPECT_EQ(time.diffWithServerTimeMs(), 0);
  EXPECT_EQ(time.serverTimeZoneOffset(), -4 * HOUR_MS);
  // At the -4 h offset 10:00 UTC is 06:00 on the server, six hours after its midnight. At 02:00
  // UTC it is still 22:00 of the day before there, hence the earlier midnight below.
  EXPECT_EQ(time.getServerMidnightTimeMs(), NOON_MS - 6 * HOUR_MS);  // 04:00 UTC today
  clock.advance(-8 * HOUR_MS);                                        // 02:00 UTC
  EXPECT_EQ(time.getServerMidnightTimeMs(), NOON_MS - 30 * HOUR_MS);  // 04:00 UTC yesterday
  EXPECT_TRUE(time.watching());
}

TEST_F(ServerTime, AnOfflineStartTakesBackWhatTheLastOnlineOneLearnt) {
  // The device clock is a month behind: beyond what 32 bits of milliseconds hold.
  const double month = 31 * 24 * HOUR_MS;
  {
    TimeUtil time;
    // 31 days are 2678400000 ms, more than the 2147483647 a signed 32-bit integer holds.
    time.setDiffWithServerTimeMs(online(NOON_MS + month, 3 * HOUR_MS));
    EXPECT_EQ(time.diffWithServerTimeMs(), month);
  }
  TimeUtil later;
  later.setDiffWithServerTimeMs(offline());
  EXPECT_EQ(later.diffWithServerTimeMs(), month);
  EXPECT_EQ(later.serverTimeZoneOffset(), 3 * HOUR_MS);
  EXPECT_EQ(later.serverTimeMs(), NOON_MS + month);
}

TEST_F(ServerTime, AnOldIntegerDifferenceIsStillRead) {
  vantrel::domain::Cookie("app").setInt("timeDiff", -12345);
  TimeUtil time;
  time.setDiffWithServerTimeMs(offline());
  EXPECT_EQ(time.diffWithServerTimeMs(), -12345);
}

TEST_F(ServerTime, RepliesOnlyRaiseTheDifference) {
  TimeUtil time;
  // The clock stands still here, so a reply's difference is its distance from NOON_MS: 4000 is
  // below 10000 and ignored, 25000 replaces it.
  time.setDiffWithServerTimeMs(online(NOON_MS + 10000, 0));
  time.updateWithServerTimeMs(NOON_MS + 4000);
  EXPECT_EQ(time.diffWithServerTimeMs(), 10000);
  time.updateWithServerTimeMs(NOON_MS + 25000);
  EXPECT_EQ(time.diffWithServerTimeMs(), 25000);
}

TEST_F(ServerTime, TheWatchKeepsServerTimeContinuousAcrossClockChanges) {
  TimeUtil time;
  time.setDiffWithServerTimeMs(online(NOON_MS + 7000, 0));
  run(2000);
  const double before = time.serverTimeMs();

  clock.jump(HOUR_MS);  // the player moves the device clock
  // The tick finds 3600500 ms gone on the wall clock but 500 ms elapsed, and takes the surplus off
  // the difference: 7000 - 3600000 = -3593000. Server time thus moves on by 500 alone.
  run(500);
  EXPECT_EQ(time.serverTimeMs(), before + 500);
  EXPECT_EQ(time.diffWithServerTimeMs(), 7000 - HOUR_MS);

  clock.jump(-4900);  // too small to count as a change
  run(500);
  // The slip stays in server time instead of being corrected: two ticks add 1000, the jump takes
  // 4900, leaving before - 3900.
  EXPECT_EQ(time.diffWithServerTimeMs(), 7000 - HOUR_MS - 0);
  EXPECT_EQ(time.serverTimeMs(), before + 1000 - 4900);
}

TEST_F(ServerTime, ALongStallIsElapsedTimeNotAClockChange) {
  TimeUtil time;
  time.setDiffWithServerTimeMs(online(NOON_MS, 0));
  run(1000);
  const double before = time.serverTimeMs();
  // Without fireAll here, the next tick sees 600500 ms pass on both clocks at once. Judged by wall
  // time alone, the stall would look like a clock change.
  clock.advance(10 * 60 * 1000.0);  // suspended: no check ran for ten minutes
  run(500);
  EXPECT_EQ(time.diffWithServerTimeMs(), 0);
  EXPECT_EQ(time.serverTimeMs(), before + 10 * 60 * 1000.0 + 500);
}

TEST_F(ServerTime, DestroyStopsTheWatch) {
  TimeUtil time;
  time.setDiffWithServerTimeMs(offline());
  time.destroy();
  EXPECT_FALSE(time.watching());
  clock.jump(HOUR_MS);
  RepeatingTimer::fireAll();
  EXPECT_EQ(time.diffWithServerTimeMs(), 0);
}

TEST(RepeatingTimerThread, CallsItsHandlerUntilStopped) {
  std::atomic<int> calls{0};
  RepeatingTimer timer(5, [&] { ++calls; });
  timer.start();
  for (int i = 0; i < 2000 && calls < 3; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  timer.stop();
  // Read after stop, so any rise during the next 30 ms, six periods, would be a late call.
  const int stopped = calls;
  EXPECT_GE(stopped, 3);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(calls, stopped);
}

TEST(TimeTexts, Formatting) {
  using vantrel::resources::T;
  // A key without a text prints as itself, which lets the cases below show the plural form chosen.
  T::clear();
  T::setText("timeUnit_days", "d");
  T::setText("timeUnit_hours", "h");
  T::setText("timeUnit_minutes", "m");
  T::setText("timeUnit_seconds", "s");
  T::setText("timeUnit_minute_short", "min");
  struct Case {
    std::string got, expected;
  };
  // 90061 s is 1 day, 1 hour, 1 minute and 1 second; the dynamic form keeps the two largest units.
  const Case cases[] = {
      {TimeUtil::formatDynamicDate(90061), "1d : 1h"},
      {TimeUtil::formatDynamicDate(90061, "en", true), "1d:1h"},
      {TimeUtil::formatDynamicDate(90061, "ja"), "1d 1h"},
      {TimeUtil::formatDynamicDate(2 * 86400), "2d : 0h"},
      {TimeUtil::formatDynamicDate(3725), "1h : 2m"},
      {TimeUtil::formatDynamicDate(65), "1m : 5s"},
      {TimeUtil::formatDynamicDate(59), "59s"},
      {TimeUtil::formatDynamicDate(0), "0s"},
      {TimeUtil::formatDynamicDateNumbers(3725), "01:02:05"},
      {TimeUtil::formatDynamicDateNumbers(360000), "100:00:00"},
      {TimeUtil::formatHMS(65), "00:01:05"},
      {TimeUtil::formatHMS(65, true), "01:05"},
      {TimeUtil::formatHMS(3665, true), "01:01:05"},
      {TimeUtil::formatHMS(360000), "100:00:00"},
      {TimeUtil::secondToString(3599), "59 timeUnit_minute_genitive_plural"},
      {TimeUtil::secondToString(120, true), "2min"},
      {TimeUtil::secondToString(3600), "1 timeUnit_hour"},
      {TimeUtil::secondToString(7200, false, true), "2h"},
      {TimeUtil::secondToString(22 * 3600), "22 timeUnit_hour_genitive"},
      {TimeUtil::secondToStringShort(5400), "1.5 h"},
      {TimeUtil::secondToStringShort(120), "2 m"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
  // The second number indexes the plural forms. 21 goes with 1, but 11, 12, 14, 111 and the
  // negative amounts take the last form.
  for (const auto& [amount, form] : std::vector<std::pair<int, int>>{
           {1, 0}, {21, 0}, {101, 0}, {2, 1}, {3, 1}, {4, 1}, {22, 1}, {0, 2}, {5, 2},
           {11, 2}, {12, 2}, {14, 2}, {25, 2}, {111, 2}, {-1, 2}, {-2, 2}, {-11, 2}})
    EXPECT_STREQ(TimeUtil::choosePluralKey(amount, TimeUtil::DAYS), TimeUtil::DAYS[form]) << amount;
  std::tm a{}, b{};
  a.tm_year = b.tm_year = 126;
  a.tm_mon = b.tm_mon = 11;
  a.tm_mday = b.tm_mday = 30;
  a.tm_hour = 1;
  b.tm_hour = 23;
  EXPECT_TRUE(TimeUtil::isDaysEqual(a, b));
  b.tm_mday = 29;
  EXPECT_FALSE(TimeUtil::isDaysEqual(a, b));
  T::clear();
}

TEST_F(ServerTime, TheTimersThreadLeavesItsLogLinesToTheMainThread) {
  // Undoes the fixture's manual mode before the watch starts, so ticks come from the timer's own
  // thread while the fake clock stands still.
  RepeatingTimer::setManual(false);
  TimeUtil time;
  time.setDiffWithServerTimeMs(offline());
  time.serverTimeMs();  // the watch's first reading
  const std::size_t mark = foundation::MemoryLog::instance().lines().size();
  clock.jump(HOUR_MS);
  for (int i = 0; i < 2000 && time.diffWithServerTimeMs() == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_EQ(time.diffWithServerTimeMs(), -HOUR_MS);  // the watch's own thread saw the change
  time.destroy();
  auto logged = [&] {
    const auto& lines = foundation::MemoryLog::instance().lines();
    for (std::size_t i = mark; i < lines.size(); ++i)
      if (lines[i].find("system time changed!! diff: 3600000") != std::string::npos) return true;
    return false;
  };
  // The difference has already changed, but the line waits until the main thread next asks for
  // server time. It gives the clock's jump, +3600000, opposite in sign to the difference.
  EXPECT_FALSE(logged());
  time.serverTimeMs();
  EXPECT_TRUE(logged());
}
