// Push registration on the two stores and the remote flags decided from the
// fetched values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/services/MainThreadQueue.h"
#include "host/services/MessagingServices.h"
#include "host/services/RemoteConfigService.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/Ticker.h"
#include "vantrel/analytics/Trackers.h"
#include "vantrel/connector/ConnectorFixture.h"
#include "vantrel/domain/User.h"
#include "vantrel/services/Notifications.h"
#include "vantrel/services/RemoteConfigController.h"

namespace {

using connectortest::json;
using vantrel::net::ApiConnector;
using foundation::Value;
using host::services::DeviceMessagingRegistrar;
using host::services::MessagingService;
using host::services::RemoteConfigService;
using vantrel::services::Notifications;
using vantrel::services::RemoteConfigController;

// The messaging service, the registrar and Notifications are reached through static calls, so
// their state would carry over from one test to the next. They are reset before each test, and
// again after it so that later fixtures in the same process start clean too.
struct PushTest : ::testing::Test {
  void SetUp() override {
    Cc::setLogSink(&log);
    MessagingService::reset();
    DeviceMessagingRegistrar::reset();
    Notifications::reset();
  }
  void TearDown() override {
    Notifications::reset();
    MessagingService::reset();
    DeviceMessagingRegistrar::reset();
    vantrel::PlatformInfo::setSocialPlatform("");
    Cc::setLogSink(nullptr);
    // Each token in these tests contains PUSH-SECRET, so this one check after every test shows
    // that no token text was logged, whichever path delivered it. Keep the marker in any token
    // added here, or the check can't notice it.
    for (const auto& line : log.lines) EXPECT_EQ(line.find("PUSH-SECRET"), std::string::npos) << line;
  }
  std::vector<std::string> tokens;
  vantrel::services::TokenCallback receiver() {
    // Tokens are appended, not stored in a single slot, so a token delivered twice makes the
    // vector one longer and the comparison with the expected list fails.
    return [this](const std::string& token) { tokens.push_back(token); };
  }
  void frame() { vantrel::Ticker::getInstance()->advanceTime(1.0f / 60); }
  connectortest::LogLines log;
};

TEST_F(PushTest, EachStoreDeliversItsTokenOnceAndOtherPlatformsRegisterNothing) {
  // The expectations are read at two moments: atOnce right after registering, afterFrames six
  // frames later. In the third row the polls answer "", "" and then the late token, so nothing is
  // there at once and one token is there after the frames. The VK row has a token ready on both
  // services and still expects none, which shows that the platform decides.
  struct Case {
    const char* platform;
    std::string immediate;           // the device messaging's answer at once
    std::deque<std::string> polls;   // then its answers, a frame each
    bool failing;
    std::vector<std::string> atOnce, afterFrames;
  };
  const Case cases[] = {
      {"GP", "", {}, false, {"PUSH-SECRET-fcm"}, {"PUSH-SECRET-fcm"}},
      {"AM", "PUSH-SECRET-adm", {}, false, {"PUSH-SECRET-adm"}, {"PUSH-SECRET-adm"}},
      {"AM", "", {"", "", "PUSH-SECRET-late"}, false, {}, {"PUSH-SECRET-late"}},
      {"AM", "", {""}, true, {}, {}},
      {"VK", "PUSH-SECRET-adm", {}, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.platform) + " " + c.immediate);
    // All rows run in one fixture instance, so what the previous row left has to be dropped by
    // hand before the next platform is set.
    tokens.clear();
    Notifications::reset();
    MessagingService::reset();
    MessagingService::setToken("PUSH-SECRET-fcm");
    DeviceMessagingRegistrar::simulate(c.immediate, c.polls, false);
    vantrel::PlatformInfo::setSocialPlatform(c.platform);
    Notifications::registerForNotifications(receiver());
    EXPECT_EQ(tokens, c.atOnce);
    // The failure is switched on after registering, so it hits the waiting phase and not the first
    // request. The row then expects no token and, further down, that the waiting has ended.
    if (c.failing) DeviceMessagingRegistrar::simulate("", {}, true);
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_EQ(tokens, c.afterFrames);
    EXPECT_EQ(MessagingService::subscribers(), 0);
    // Nothing keeps waiting, and a token arriving later goes nowhere.
    MessagingService::deliverToken("PUSH-SECRET-again");
    EXPECT_EQ(tokens, c.afterFrames);
    EXPECT_EQ(MessagingService::subscribers(), 0);
    // Not every platform has this object, so it is asked only where it exists. The braces keep the
    // if/else inside the EXPECT macro apart from this if.
    if (Notifications::adm()) { EXPECT_FALSE(Notifications::adm()->waiting()); }
  }
  EXPECT_TRUE(log.contains("Received Registration Token"));
}

TEST_F(PushTest, AFailingMessagingServiceLeavesTheGameWithoutAToken) {
  vantrel::PlatformInfo::setSocialPlatform("GP");
  MessagingService::failWith("no play services");
  Notifications::registerForNotifications(receiver());
  EXPECT_TRUE(tokens.empty());
  // A failed start must leave no half-made object behind: the callback is never called, the
  // pointer stays null and the reason is logged.
  EXPECT_EQ(Notifications::firebase(), nullptr);
  EXPECT_TRUE(log.contains("Firebase initialize error: no play services"));
}

struct RemoteTest : connectortest::ConnectorTest {
  void SetUp() override {
    ConnectorTest::SetUp();
    RemoteConfigController::clear();
    vantrel::analytics::Trackers::reset();
    // Offline: the flag call's local answer writes the user's flags.
    vantrel::services::NativeAppHelper::internetAvailable() = false;
    vantrel::PlatformInfo::setGameRunType("mobile");
    ApiConnector::getInstance()->configure(std::nullopt, "https://api.test.invalid/", true);
    ApiConnector::getInstance()->setup();
  }
  void TearDown() override {
    RemoteConfigController::destroyInstance();
    RemoteConfigController::clear();
    vantrel::analytics::Trackers::reset();
    vantrel::ApplicationConfig::getInstance()->init(Value::map());
    ConnectorTest::TearDown();
  }
  void player(const std::string& flags, int group) {
    // The flags are spliced in as raw JSON, so the argument must be a complete object: "{}" is a
    // player with nothing decided yet. The configuration is emptied before the group is set, so
    // nothing else from an earlier player remains.
    repository->setUser(json(R"({"id":3,"analyticsFlags":)" + flags + "}"));
    vantrel::ApplicationConfig::getInstance()->init(Value::map());
    vantrel::ApplicationConfig::getInstance()->testAB(group);
  }
  // A fetch that ends on the service's thread and is handed over on a frame.
  void fetch() {
    // The order matters. waitIdle blocks until the service's thread is done, the tick then hands
    // the result to this thread, and the pump lets the flag call's local answer reach the user
    // record. Ticking before the wait could find nothing to hand over.
    RemoteConfigController::getInstance()->initialize();
    ASSERT_TRUE(RemoteConfigService::waitIdle());
    vantrel::Ticker::getInstance()->advanceTime(1.0f / 60);
    pump([&] { return idle(); });
  }
  Value flag(const std::string& name) { return repository->baseUser()->getAnalyticsFlag(name); }
  int churnBonuses() const {
    int n = 0;
    for (const auto& line : log.lines) n += line.find("Churn player detected! Adding bonuses") != std::string::npos;
    return n;
  }
};

TEST_F(RemoteTest, TheFlagsAreDecidedOncePerPlayerFromTheFetchedValuesAndTheGroup) {
  // An empty Value means the flag is still undecided, which differs from a decided false. With
  // video_ads at 3, group 3 becomes a non-payer (true) and group 1 does not (false), while -1
  // leaves the flag unset. With easy_levels at 0 an undecided player becomes true and gets bonuses
  // once, but a player who already carries false keeps it and gets none.
  struct Case {
    std::map<std::string, std::int64_t> remote;
    int group;
    const char* flags;
    bool failing;
    Value nonPayer, willChurn;
    int bonuses;
  };
  const Case cases[] = {
      {{{"video_ads", 0}}, 5, "{}", false, Value(true), Value(), 0},
      {{{"video_ads", 3}}, 3, "{}", false, Value(true), Value(), 0},
      {{{"video_ads", 3}}, 1, "{}", false, Value(false), Value(), 0},  // decided, and reported
      {{{"video_ads", -1}, {"easy_levels", -1}}, 1, "{}", false, Value(), Value(), 0},
      {{}, 1, "{}", false, Value(), Value(), 0},                        // nothing fetched: the defaults
      {{{"easy_levels", 0}}, 1, "{}", false, Value(), Value(true), 1},
      {{{"easy_levels", 0}}, 1, R"({"FirebaseWillChurn":false})", false, Value(), Value(false), 0},
      {{{"easy_levels", 0}, {"video_ads", 0}}, 1, "{}", true, Value(), Value(), 0},  // a failed fetch
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.flags) + " group " + std::to_string(c.group));
    // The controller is destroyed so that fetch() builds a new one for this row, and the log is
    // emptied because the bonus count and the "Config fetched" check read all of it.
    RemoteConfigController::destroyInstance();
    RemoteConfigController::clear();
    vantrel::analytics::Trackers::reset();
    log.lines.clear();
    player(c.flags, c.group);
    RemoteConfigService::setRemoteValues(c.remote);
    RemoteConfigService::failFetches(c.failing);
    fetch();
    EXPECT_TRUE(flag("FirebaseNonPayer").deepEquals(c.nonPayer)) << flag("FirebaseNonPayer").toString();
    EXPECT_TRUE(flag("FirebaseWillChurn").deepEquals(c.willChurn)) << flag("FirebaseWillChurn").toString();
    const auto& props = vantrel::analytics::Trackers::userProperties();
    // The property must exist exactly when the flag was decided, so a decided false is reported as
    // well; testing the flag's truth here would miss that row.
    EXPECT_EQ(props.count("FirebaseNonPayer") == 1, !c.nonPayer.isNone());
    EXPECT_EQ(churnBonuses(), c.bonuses);
    EXPECT_EQ(log.contains("Config fetched"), !c.failing);
  }
}

TEST_F(RemoteTest, AnEmulatedFlagRunsTheDecisionAgainButNeverASecondTime) {
  player("{}", 1);
  RemoteConfigService::setRemoteValues({{"easy_levels", -1}});
  fetch();
  EXPECT_EQ(churnBonuses(), 0);
  // The fetched -1 left the flag undecided, so this emulated 0 is what triggers the decision,
  // taking the bonus count from 0 to 1. The same call repeated below must leave it at 1, because
  // the flag is already set.
  RemoteConfigController::getInstance()->emulateRemoteFlag("easy_levels", 0);
  pump([&] { return idle(); });
  EXPECT_EQ(churnBonuses(), 1);
  EXPECT_TRUE(flag("FirebaseWillChurn").deepEquals(Value(true)));
  RemoteConfigController::getInstance()->emulateRemoteFlag("easy_levels", 0);
  EXPECT_EQ(churnBonuses(), 1);
  // The emulated value wins over the fetched -1.
  EXPECT_EQ(RemoteConfigController::getInstance()->getIntParam("easy_levels"), 0);
}

}  // namespace
