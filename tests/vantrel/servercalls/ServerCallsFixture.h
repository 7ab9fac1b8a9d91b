/*
 * Sets up a player with a real local store, an ApiConnector and a test server in the same process,
 * and gives tests the means to drive them. Nothing moves by itself: pump() and frames() advance
 * the connector and the coroutines, and goOnline() and call() build on pump(). A request is
 * answered first by the test's own rules and otherwise by the server model, which keeps its own
 * copy of the player. Each test starts offline.
 */
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/FrameRoutines.h"
#include "../localdata/LocalDataFixture.h"
#include "../progresscheck/ServerModel.h"
#include "support/GameTestServer.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/analytics/AmplitudeTracker.h"
#include "vantrel/domain/LocalUserStore.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/net/ILocalUserStore.h"
#include "vantrel/services/SupportServices.h"

namespace servercalls {

using foundation::Value;
using localdata::json;
using vantrel::net::ApiConnector;
using vantrel::net::ServerResponse;

// A value that cannot be encoded gives an empty text.
inline std::string text(const Value& value) { return vantrel::misc::JsonCodec::jsonEncode(value).value_or(""); }

// Three locations of three levels (the first with a bonus location at 7
// stars that grants 50 coins), the real local store on a mobile build, and
// the connector on the game test server, whose player record follows the
// server's own rules.
class ServerCalls : public localdata::LocalStore {
 protected:
  // Also the text that TearDown looks for in the log.
  static constexpr const char* TOKEN = "tok-calls-SECRET";
  // Used by both the game configuration and the server model, so client and server agree on the
  // levels. The rewards and mailBox fields hold JSON as a text inside the JSON, which is why their
  // quotes are escaped.
  static constexpr const char* LOCATIONS = R"([
    {"location":1,"levelBegin":1,"levelEnd":3,"exist":true,"bonusLocation":1001},
    {"location":1001,"levelBegin":100001,"levelEnd":100002,"exist":true,"isBonus":true,"needStars":7,
     "rewards":"[{\"name\":\"coins\",\"count\":50}]"},
    {"location":2,"levelBegin":4,"levelEnd":6,"exist":true,
     "mailBox":"{\"needStars\":3,\"rewards\":[{\"name\":\"wand\",\"count\":2},{\"name\":\"coins\",\"count\":7}]}"},
    {"location":3,"levelBegin":7,"levelEnd":9,"exist":true}])";

  void SetUp() override {
    LocalStore::SetUp();
    setMobile(true);
    vantrel::PlatformInfo::setGameRunType("mobile");
    vantrel::PlatformInfo::setSocialPlatform("GP");
    store->loadFromResponse(userReply(), true);
    gameConfig(1);
    // Read after the locations: the record links its locations to them.
    repository->setUser(userReply()["response"]);
    // A returning connection uploads the progress only in a started game.
    repository->gameStarted(true);
    // A separate copy, so that offline progress in the store does not show on the server before it
    // is uploaded.
    model.user = progresscheck::ServerModel::copy(userReply()["response"]);
    model.locations = json(LOCATIONS);
    server = std::make_unique<testsupport::GameTestServer>();
    // Looks up the rules member anew for each request, so a test can set, change or clear it at
    // any time. A rule that returns none leaves the call to the model.
    server->rules = [this](const std::string& call, const Value& params) {
      if (rules) {
        Value reply = rules(call, params);
        if (!reply.isNone()) return reply;
      }
      return model.answer(call, params);
    };
    vantrel::net::ILocalUserStore::set(std::make_shared<vantrel::domain::LocalUserStore>());
    vantrel::analytics::AmplitudeTracker::setSink(
        [this](const std::string& event, const Value& params) { tracked.push_back(event + ":" + params["Number"].toString()); });
    ApiConnector::openConnectDialog() = [this] { ++dialogs; };
    // Set before the connector is configured, so it starts without a connection and a test chooses
    // when to go online.
    internet(false);
    connector = ApiConnector::getInstance();
    connector->configure(std::string(TOKEN), server->apiUrl(), true);
    connector->setup();
  }
  void TearDown() override {
    // The connector and the coroutines are stopped before the server goes away, so nothing still
    // uses it.
    if (auto* c = ApiConnector::getInstance()) c->destroy();
    vantrel::services::CoroutineScheduler::instance().StopAllCoroutines();
    server.reset();
    ApiConnector::openConnectDialog() = nullptr;
    vantrel::analytics::AmplitudeTracker::setSink(nullptr);
    vantrel::net::ILocalUserStore::set(nullptr);
    vantrel::PlatformInfo::setGameRunType("canvas");
    vantrel::PlatformInfo::setSocialPlatform("");
    // Tokens and receipts never reach a log line.
    for (const auto& line : foundation::MemoryLog::instance().lines()) {
      EXPECT_EQ(line.find(TOKEN), std::string::npos) << line;
      EXPECT_EQ(line.find("RECEIPT-SECRET"), std::string::npos) << line;
    }
    LocalStore::TearDown();
  }

  // Keys in extra replace defaults of the same name; anything but a map is ignored.
  void gameConfig(int freeLevels, const Value& extra = Value()) {
    Value config = Value::map({{"restoreDelaySec", 1800}, {"firstLevelsWithUnlimitedLife", freeLevels},
                               {"locations", json(LOCATIONS)}});
    if (extra.isMap())
      for (const auto& [key, value] : extra.asMap()) config.set(key, value);
    repository->setGameConfig(config);
  }
  static void internet(bool on) { vantrel::services::NativeAppHelper::internetAvailable() = on; }
  // Frames until the connector's mode follows the connection.
  void goOnline(bool on) {
    internet(on);
    // Switching the flag alone changes nothing in the connector; it takes frames to notice, and an
    // upload caused by the return must finish too.
    pump([&] { return connector->online() == on && idle(); });
  }
  bool idle() const { return !connector->isWaiting() && connector->queue().empty(); }
  // The seconds are connector time for each step, while the limit of 20 seconds is real time. The
  // condition is tested after a step, so at least one frame runs, and the short sleep gives the
  // server time to answer. Returns false when the limit is reached.
  bool pump(const std::function<bool()>& done, float seconds = 0.05f) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
      connector->advanceTime(seconds);
      testsupport::stepRoutines();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  // For checking that nothing happens, where pump() would have no condition to wait for.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      connector->advanceTime(0.05f);
      testsupport::stepRoutines();
    }
  }
  // The call's one reply; none when no reply came.
  Value call(std::shared_ptr<vantrel::net::Method> method) {
    Value reply;
    bool got = false;
    connector->call(std::move(method), [&](const ServerResponse& r) {
      reply = r;
      got = true;
    });
    // Waits for the queue as well as the reply, so the next call starts with nothing open.
    pump([&] { return got && idle(); });
    // Parked calls leave now, so that the server's record keeps up.
    if (connector->online()) {
      connector->flush();
      pump([&] { return idle() && connector->parked().empty(); });
    }
    return reply;
  }

  Value lives() const { return store->m3User()->getLives(); }

  progresscheck::ServerModel model;
  std::unique_ptr<testsupport::GameTestServer> server;
  // Optional answers of the test, asked before the model.
  std::function<Value(const std::string&, const Value&)> rules;
  ApiConnector* connector = nullptr;
  // Tracked events in the form "event:Number".
  std::vector<std::string> tracked;
  int dialogs = 0;
};

}  // namespace servercalls
