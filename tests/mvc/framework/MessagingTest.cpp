/*
 * Checks the message dispatcher, the log manager and the UID generator, each on its own. The
 * dispatcher tests record handler names and the final callback in one list, so order, duplicates
 * and aborted runs show up as list contents. The log tests attach a target that keeps only the
 * level of each entry it receives.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "mvc/framework/api/ILogTarget.h"
#include "mvc/framework/api/ILogger.h"
#include "mvc/framework/api/LogLevel.h"
#include "mvc/framework/impl/LogManager.h"
#include "mvc/framework/impl/MessageDispatcher.h"
#include "mvc/framework/impl/UID.h"

using mvc::framework::api::Handler;
using mvc::framework::api::LogLevel;
using mvc::framework::impl::LogManager;
using mvc::framework::impl::MessageDispatcher;
using mvc::framework::impl::UID;

namespace {

// The handlers keep a pointer to this recorder, so it must outlive every dispatch that may run
// them.
struct Recorder {
  std::vector<std::string> calls;
  Handler handler(const std::string& name) {
    return Handler::lambda([this, name] { calls.push_back(name); });
  }
};

}  // namespace

TEST(MessageDispatcherTest, RunsHandlersInOrderOrReverseThenCallsBack) {
  for (bool reverse : {false, true}) {
    Recorder rec;
    MessageDispatcher d;
    d.addMessageHandler("m", rec.handler("A"));
    d.addMessageHandler("m", rec.handler("B"));
    d.addMessageHandler("m", rec.handler("C"));
    foundation::Value got;
    // The callback adds its own entry, which proves that it runs last in either direction;
    // reversing affects the handlers alone.
    d.dispatchMessage(
        "m",
        [&](const auto& error, const foundation::Value& message) {
          EXPECT_EQ(error, nullptr);
          got = message;
          rec.calls.push_back("done");
        },
        reverse);
    std::vector<std::string> want = reverse ? std::vector<std::string>{"C", "B", "A", "done"}
                                            : std::vector<std::string>{"A", "B", "C", "done"};
    EXPECT_EQ(rec.calls, want);
    EXPECT_EQ(got.toString(), "m");
  }
}

TEST(MessageDispatcherTest, SameHandlerKeptOnceAndRemovingItDropsTheKey) {
  Recorder rec;
  MessageDispatcher d;
  // Both registrations use this one handler. Two separate calls to rec.handler would not test the
  // same thing.
  Handler h = rec.handler("A");
  d.addMessageHandler("m", h);
  d.addMessageHandler("m", h);
  d.dispatchMessage("m");
  EXPECT_EQ(rec.calls, std::vector<std::string>{"A"});
  d.removeMessageHandler("m", h);
  EXPECT_FALSE(d.hasMessageHandler("m"));
}

TEST(MessageDispatcherTest, UnhandledMessageCallsBackAtOnceWithoutMessage) {
  MessageDispatcher d;
  bool called = false;
  d.dispatchMessage("nobody", [&](const auto& error, const foundation::Value& message) {
    called = true;
    EXPECT_EQ(error, nullptr);
    // With no handler to run, the callback gets an empty value where a handled message would pass
    // its own name.
    EXPECT_TRUE(message.isNone());
  });
  EXPECT_TRUE(called);
}

TEST(MessageDispatcherTest, HandlerExceptionEndsTheRunWithoutCallback) {
  Recorder rec;
  MessageDispatcher d;
  d.addMessageHandler("m", Handler::lambda([] { throw std::runtime_error("boom"); }));
  d.addMessageHandler("m", rec.handler("B"));
  bool called = false;
  // The exception leaves dispatchMessage, so the second handler and the callback are both skipped.
  EXPECT_THROW(d.dispatchMessage("m", [&](const auto&, const auto&) { called = true; }), std::runtime_error);
  EXPECT_FALSE(called);
  EXPECT_TRUE(rec.calls.empty());
}

namespace {
struct CountingTarget : mvc::framework::api::ILogTarget {
  std::vector<unsigned> levels;
  void log(const foundation::Object*, unsigned level, int, const std::string&, const foundation::ValueArray&) override {
    levels.push_back(level);
  }
};
}  // namespace

TEST(LogManagerTest, PassesLevelsUpToItsOwnAndLoggersStaySilent) {
  LogManager m;
  auto target = std::make_shared<CountingTarget>();
  m.addLogTarget(target);
  EXPECT_EQ(m.logLevel(), LogLevel::INFO);
  for (unsigned level : {LogLevel::FATAL, LogLevel::ERROR, LogLevel::WARN, LogLevel::INFO, LogLevel::DEBUG})
    m.log(nullptr, level, 0, "x", {});
  // The levels are powers of two that grow as severity falls. At the default INFO, 16 still passes
  // and DEBUG is dropped.
  EXPECT_EQ(target->levels, (std::vector<unsigned>{2, 4, 8, 16}));
  m.logLevel(LogLevel::DEBUG);
  m.log(nullptr, LogLevel::DEBUG, 0, "x", {});
  EXPECT_EQ(target->levels.back(), LogLevel::DEBUG);

  target->levels.clear();
  // FATAL passes the level filter, so an empty list shows that this logger does not reach the
  // target at all.
  m.getLogger(nullptr)->fatal("never {0}", {1});
  EXPECT_TRUE(target->levels.empty());

  m.removeAllTargets();
  m.log(nullptr, LogLevel::FATAL, 0, "x", {});
  EXPECT_TRUE(target->levels.empty());
  // The table is indexed by the level value itself, and an index that is no level, such as 3,
  // holds null.
  EXPECT_STREQ(LogLevel::NAME[16], "INFO");
  EXPECT_EQ(LogLevel::NAME[3], nullptr);
}

TEST(FrameworkUIDTest, CounterAndRandomPartAreSixteenHexDigits) {
  std::regex form("([0-9A-F]{16})-([0-9A-F]{16})");
  std::smatch a, b;
  // The initializers run from left to right, so first gets the lower counter.
  std::string first = UID::create(), second = UID::create();
  ASSERT_TRUE(std::regex_match(first, a, form)) << first;
  ASSERT_TRUE(std::regex_match(second, b, form)) << second;
  EXPECT_EQ(std::stoull(b[1].str(), nullptr, 16), std::stoull(a[1].str(), nullptr, 16) + 1);
  // The random part is padded to sixteen digits although its value stays below 255.
  EXPECT_LT(std::stoull(a[2].str(), nullptr, 16), 255u);
  // Searching backwards from position 0 can only match at the start, so this is a prefix test.
  EXPECT_EQ(UID::create("src").rfind("src-", 0), 0u);
}
