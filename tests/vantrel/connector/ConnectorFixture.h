/*
 * Gives the connector tests surroundings they control: an ApiConnector talks to a test server,
 * while the player's data, the log, the error tracker and the connect dialog are replaced by
 * recorders. SetUp installs the recorders and resets process-wide state, start() points the
 * connector at the server, and a test then queues calls and moves time by hand with frames() or
 * pump(). What a test can observe therefore depends on how many rounds it has run. TearDown
 * unhooks the recorders and then searches the captured log lines and errors for the planted
 * credentials.
 */
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/FrameRoutines.h"
#include "foundation/Cc.h"
#include "foundation/ILogSink.h"
#include "foundation/misc/JsonCodec.h"
#include "host/system/DeviceInfo.h"
#include "host/system/EmbeddedTexts.h"
#include "support/DataFolderFixture.h"
#include "support/GameTestServer.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/analytics/Analytics.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/LocalData.h"
#include "vantrel/domain/LocalDataProcessor.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/domain/TimeUtil.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/loader/nativeLoaders/NetworkLoadingItem.h"
#include "vantrel/net/ApiConnectorHelper.h"
#include "vantrel/net/ILocalUserStore.h"
#include "vantrel/net/Method.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/services/VersionExtension.h"
#include "support/RecordingDialogManager.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace connectortest {

using foundation::Value;
using vantrel::net::ApiConnector;
using vantrel::net::ServerResponse;

inline Value json(const std::string& text) { return vantrel::misc::JsonCodec::jsonDecode(text); }
// A value that cannot be encoded reads as an empty text, so a comparison fails instead of the test
// throwing.
inline std::string text(const Value& value) { return vantrel::misc::JsonCodec::jsonEncode(value).value_or(""); }

// The local copy of the player's data as the connector sees it: a record,
// the needs-sync flag and what was asked of it.
class FakeStore : public vantrel::net::ILocalUserStore {
 public:
  void flush() override { ++flushes; }
  void updateFromResponse(const Value& reply) override { updates.push_back(reply); }
  // Keeps just the part under "response" and counts the saves, so a test can tell a reply that was
  // adopted and saved from one that was only adopted.
  void loadFromResponse(const Value& reply, bool save) override {
    record = reply["response"];
    if (save) ++saves;
  }
  // Puts the record back into the "response" envelope that loadFromResponse() took off. Without a
  // record map the result is an empty Value, which stands for "no local user yet".
  Value loadFromLocalData() override { return record.isMap() ? Value::map({{"response", record}}) : Value(); }
  Value loadFromLocalDataForSync() override { return loadFromLocalData(); }
  void clearLocalUser() override { record = Value(); }
  // The first parameter written to an empty store creates the record, so local answers can be
  // stored before any user was loaded.
  void updateParam(const std::string& key, const Value& value) override {
    if (!record.isMap()) record = Value::map();
    record.set(key, value);
  }
  void checkReservedLives(bool) override { ++reservedChecks; }
  void stampTemplate(Value& userTemplate) override {
    ++stamps;
    if (userTemplate["response"].isMap()) {
      Value response = userTemplate["response"];
      response.set("stamped", true);
    }
  }
  // The flag lives in the LocalData preferences and not in this object, so needSync() reads what
  // was stored there. Without a LocalData instance only the history in marks grows, and needSync()
  // stays false.
  void setLocalChanged(bool changed) override {
    if (auto* prefs = vantrel::domain::LocalData::getInstance()) prefs->setInt("needSync", changed ? 1 : 0);
    marks.push_back(changed);
  }
  bool needSync() override {
    auto* prefs = vantrel::domain::LocalData::getInstance();
    return prefs && prefs->getInt("needSync") == 1;
  }
  void makeSynced() override { setLocalChanged(false); }
  void applyDiff(const Value& diff) override { diffs.push_back(diff); }

  Value record;
  std::vector<Value> updates, diffs;
  std::vector<bool> marks;
  int flushes = 0, saves = 0, reservedChecks = 0, stamps = 0;
};

// Every logged line of a test, as text.
class LogLines : public foundation::ILogSink {
 public:
  // Each value is followed by a space, so a line ends in one: the single value "done" without a
  // channel is kept as "done ". Exact comparisons have to include that space.
  void handleCcLog(std::optional<std::string_view> channel, const foundation::ValueArray& values) override {
    std::string line = channel ? std::string(*channel) + ": " : std::string();
    for (const auto& value : values) line += value.toString() + " ";
    lines.push_back(line);
  }
  std::string getLogContent() override { return {}; }
  std::optional<std::vector<std::uint8_t>> getZippedLogs(bool, bool) override {
    return std::vector<std::uint8_t>{'P', 'K', 3, 4};
  }
  bool contains(const std::string& part) const {
    for (const auto& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
};

inline constexpr const char* TOKEN = "tok-7f3a9c-SECRET";

class ConnectorTest : public testsupport::DataFolderTest {
 protected:
  // Much of what is set here is static and would carry over from the test before. The log sink
  // goes in before LocalData::init(), so lines logged during start-up are captured and checked as
  // well.
  void SetUp() override {
    DataFolderTest::SetUp();
    Cc::setLogSink(&log);
    vantrel::domain::LocalData::init();
    vantrel::domain::LocalDataProcessor::enabled = true;
    vantrel::domain::LocalDataProcessor::resetCache();
    repository = vantrel::domain::M3Repository::getInstance();
    repository->dialogManager(std::make_shared<testsupport::RecordingDialogManager>());
    vantrel::analytics::Analytics::setErrorTracker(
        [this](const std::string& message, const std::string&, const std::string&) { errors.push_back(message); });
    vantrel::services::NativeAppHelper::internetAvailable() = true;
    vantrel::services::NativeAppHelper::oldLog().reset();
    vantrel::services::NativeAppHelper::deviceLang() = "en";
    vantrel::services::NativeAppHelper::deviceId() = "device";
    vantrel::services::NativeAppHelper::socialAccessToken().reset();
    vantrel::services::ConnectDialog::shown().clear();
    // Opening the dialog also makes connectDialogOpen() report true. Nothing in the fixture closes
    // it again, so dialogsOpened going above 1 means that the connector opened a second dialog
    // over the first.
    ApiConnector::connectDialogOpen() = [this] { return dialogOpen; };
    ApiConnector::openConnectDialog() = [this] {
      ++dialogsOpened;
      dialogOpen = true;
    };
    // Set again for each test because the failure test in ModesTest lowers it to 0.3.
    vantrel::loader::nativeLoaders::NetworkLoadingItem::REQUEST_TIMEOUT = 20;
    store = std::make_shared<FakeStore>();
    vantrel::net::ILocalUserStore::set(store);
  }
  // The connector and its coroutines stop before the server goes away, so no request is left
  // running against a destroyed server. The hooks that capture this fixture are cleared before its
  // members die. The text checks come after the clean-up, so lines logged while shutting down are
  // searched too.
  void TearDown() override {
    if (auto* connector = ApiConnector::getInstance()) connector->destroy();
    vantrel::services::CoroutineScheduler::instance().StopAllCoroutines();
    server.reset();
    vantrel::net::ILocalUserStore::set(nullptr);
    vantrel::services::ConnectDialog::shown().clear();
    ApiConnector::connectDialogOpen() = nullptr;
    ApiConnector::openConnectDialog() = nullptr;
    vantrel::analytics::Analytics::setErrorTracker(nullptr);
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
    vantrel::PlatformInfo::setGameRunType("canvas");
    host::system::DeviceInfo::simulateAdvertisingId(std::nullopt);
    host::system::DeviceInfo::requestAdvertisingId(nullptr);
    vantrel::PlatformInfo::setSocialPlatform("");
    vantrel::domain::LocalDataProcessor::enabled = false;
    host::system::EmbeddedTexts::setFolder("");
    vantrel::services::VersionExtension::simulateVersion(std::nullopt);
    vantrel::net::Method::__debug_versionMakeOld = false;
    vantrel::net::Method::__debug_staticVersionMakeOld = false;
    Cc::setLogSink(nullptr);
    // No token or secret ever reaches a log line or an error text.
    for (const auto& line : log.lines) EXPECT_EQ(line.find(TOKEN), std::string::npos) << line;
    for (const auto& line : log.lines) EXPECT_EQ(line.find("PUSH-SECRET"), std::string::npos) << line;
    for (const auto& line : log.lines) EXPECT_EQ(line.find("SOC-SECRET"), std::string::npos) << line;
    for (const auto& error : errors) EXPECT_EQ(error.find(TOKEN), std::string::npos) << error;
    DataFolderTest::TearDown();
  }

  // A connector on the test server, online.
  ApiConnector* start(bool mobile, std::optional<std::string> token = std::string(TOKEN)) {
    // The run type and the social platform are set before getInstance(), which may be the call
    // that creates the connector.
    vantrel::PlatformInfo::setGameRunType(mobile ? "mobile" : "canvas");
    vantrel::PlatformInfo::setSocialPlatform("GP");
    // A server the test has already made is kept, so rules can be in place before the connector
    // starts.
    if (!server) server = std::make_unique<testsupport::GameTestServer>();
    ApiConnector* connector = ApiConnector::getInstance();
    connector->configure(token, server->apiUrl(), mobile);
    connector->setup();
    return connector;
  }
  // The built-in texts in a folder of the test's own; an absent value
  // leaves that text out.
  void builtInTexts(const std::map<std::string, std::optional<std::string>>& texts) {
    const std::string dir = folder + "/embed-texts";
    // A second call starts from an empty folder, so a text left out this time cannot survive from
    // the call before.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const auto& [name, value] : texts)
      if (value) std::ofstream(dir + "/" + name + ".json") << *value;
    host::system::EmbeddedTexts::setFolder(dir);
  }
  // Frames of `seconds` until `done` holds; false after about 8 s of wall time.
  bool pump(const std::function<bool()>& done, float seconds = 0.02f) {
    // The limit is real time while `seconds` is game time: with 0.5f, eight rounds cover 4 s of
    // game time but sleep for only about 16 ms. The sleep leaves the server time to answer. `done`
    // is tested after the step, so at least one round runs even if it already holds.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (std::chrono::steady_clock::now() < until) {
      ApiConnector::getInstance()->advanceTime(seconds);
      testsupport::stepRoutines();
      step(seconds);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  // Unlike pump() this neither sleeps nor calls step(), so waits driven by step() do not move
  // here. A test that needs them calls step() itself.
  void frames(int n, float seconds = 0.02f) {
    for (int i = 0; i < n; ++i) {
      ApiConnector::getInstance()->advanceTime(seconds);
      testsupport::stepRoutines();
    }
  }
  // Parked calls are not looked at: a connector holding a batch for later can still count as idle.
  // Tests therefore join this with a condition on the server's count or on the replies.
  bool idle() { return !ApiConnector::getInstance()->isWaiting() && ApiConnector::getInstance()->queue().empty(); }

  LogLines log;
  std::unique_ptr<testsupport::GameTestServer> server;
  std::shared_ptr<FakeStore> store;
  vantrel::domain::M3Repository* repository = nullptr;
  // Only the message of each tracked error is kept; the two other arguments are dropped.
  std::vector<std::string> errors;
  bool dialogOpen = false;
  int dialogsOpened = 0;
};

// Collects the replies a callback receives.
struct Replies {
  std::vector<Value> got;
  vantrel::net::ResponseCallback callback() {
    // The callback holds a pointer to this object, so a Replies must stay in place and outlive the
    // calls it was given to.
    return [this](const ServerResponse& reply) { got.push_back(reply); };
  }
};

}  // namespace connectortest
