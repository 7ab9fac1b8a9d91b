/*
 * Checks the connector while the server can be reached: which calls are answered on the device,
 * when they leave as a batch, and what a reply may change. Calls go from the queue, one per frame,
 * to a local answer or a parked batch; flush(), the batch timer, or a call that cannot be batched
 * sends them. Uploads made with callImmediately() bypass this path and are tracked by the helper's
 * pending count. Tests compare the requests the server received with the callbacks and the store,
 * so each sets its rules or scripted reply before the request leaves.
 */
#include "host/system/BuiltinResources.h"
#include "ConnectorFixture.h"
#include "vantrel/loader/nativeLoaders/NativeNetworkLoader.h"
#include "vantrel/net/methods/LogMethods.h"
#include "vantrel/net/methods/UserMethods.h"

namespace connectortest {
namespace {

using namespace vantrel::net;
using namespace vantrel::net::methods;
using testsupport::GameTestServer;

using OnlineTest = ConnectorTest;

TEST_F(OnlineTest, LocalAnswersComeAtOnceAndLeaveEveryFourSecondsAsOneSignedBatch) {
  ApiConnector* connector = start(true);
  Replies language, story;
  // Read inside the callback, since by the time frames() returns the mark could have been set too
  // late and the test would not see it.
  bool markedWhenShown = false;
  connector->call(std::make_shared<MethodUserSetLanguage>("de"), [&](const ServerResponse& reply) {
    markedWhenShown = store->needSync();
    language.got.push_back(reply);
  });
  connector->call(std::make_shared<MethodUserSetStorylineSettings>(true), story.callback());
  frames(1);
  EXPECT_TRUE(markedWhenShown) << "a kill right after the answer is shown must find the upload mark";
  ASSERT_EQ(language.got.size(), 1u);
  EXPECT_TRUE(story.got.empty()) << "one queued call per frame";
  frames(1);
  ASSERT_EQ(story.got.size(), 1u);
  EXPECT_EQ(language.got[0]["response"]["lang"].toString(), "de");
  EXPECT_EQ(store->record["showStoryline"].toBool(), true);
  // Both calls were answered, yet both stay parked: a local answer does not replace telling the
  // server.
  EXPECT_EQ(connector->parked().size(), 2u);
  EXPECT_TRUE(store->needSync()) << "parked progress waits for upload, also across a kill";
  EXPECT_EQ(server->count(), 0u);

  // Steps of 0.5 s reach the four-second batch timer in about eight rounds, without a flush().
  ASSERT_TRUE(pump([&] { return server->count() == 1 && idle(); }, 0.5f));
  const auto got = server->received();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].call, "commands");
  EXPECT_EQ(got[0].query.at("commands"), "user.setLanguage,user.setStorylineSettings");
  EXPECT_EQ(got[0].query.at("token"), TOKEN);
  // The first flag shows that the server really compared a signature, so the second cannot pass by
  // default.
  EXPECT_TRUE(got[0].signatureChecked && got[0].signatureOk);
  ASSERT_EQ(got[0].commands.size(), 2u);
  EXPECT_EQ(got[0].commands[0]["command"].toString(), "user.setLanguage");
  EXPECT_EQ(got[0].commands[1]["show"].toBool(), true);
  EXPECT_EQ(got[0].headers.at("X-M3ClientBundleVersion"), "1");
  EXPECT_EQ(got[0].headers.count("X-M3ClientVersion"), 1u);
  EXPECT_EQ(got[0].headers.count("X-M3ClientPlatform"), 1u);
  // The batch's reply has an entry for this call as well, but the caller already has its answer.
  EXPECT_EQ(language.got.size(), 1u) << "no second callback from the server's reply";
  EXPECT_EQ(story.got.size(), 1u);
  EXPECT_FALSE(store->needSync()) << "the batch's reply clears the upload mark";
  EXPECT_TRUE(store->updates.empty()) << "replies of calls answered locally never reach the local data";
  EXPECT_GE(store->flushes, 1);
}

TEST_F(OnlineTest, RequestsLeaveThroughTheConnectorsOwnNetworkSourceWithTheFrameRoutines) {
  using vantrel::loader::nativeLoaders::NetworkLoadingItem;
  NetworkLoadingItem::SERVER_VERSION = "srv-9";
  ApiConnector* connector = start(false);
  Replies testAB;
  connector->call(std::make_shared<MethodUserSetTestAB>(4), testAB.callback());
  // Only the connector moves here and the routines do not, which stops the request between being
  // created and being sent. frames() would run both.
  connector->advanceTime(0.02f);
  const auto& source = connector->helper()->loader();
  ASSERT_TRUE(source);
  EXPECT_EQ(source->name(), connector->id());
  ASSERT_EQ(source->items().size(), 1u) << "the request is an item of the connector's source";
  // The id is "commands#" with a changing end, so only its start is compared.
  EXPECT_EQ(source->items()[0]->id().rfind("commands#", 0), 0u) << source->items()[0]->id();
  EXPECT_TRUE(source->items()[0]->isLoading());
  EXPECT_EQ(server->count(), 0u) << "nothing leaves before the frame's routines run";
  ASSERT_TRUE(pump([&] { return testAB.got.size() == 1 && idle(); }));
  // An item left behind would keep the source growing with each request.
  EXPECT_TRUE(source->items().empty()) << "a finished request leaves the source";
  EXPECT_EQ(connector->helper()->pending(), 0u);
  const auto got = server->received();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].headers.at("X-M3ServerVersion"), "srv-9");
  EXPECT_EQ(got[0].headers.at("Accept-Encoding"), "gzip");
  EXPECT_NE(got[0].headers.at("X-M3ClientPlatform"), "");
  EXPECT_TRUE(log.contains("[NETWORK] :" + server->apiUrl() + "api/commands")) << "logged without its query";
  // A static that TearDown does not touch, so it is put back here for the tests that follow.
  NetworkLoadingItem::SERVER_VERSION = "unknown";
}

// The device log cannot join a batch. The parked language call has to leave before it, so the
// server sees the calls in the order in which the player caused them.
TEST_F(OnlineTest, AnUnbatchedCallFlushesTheParkedCallsFirst) {
  ApiConnector* connector = start(true);
  // The bundle version "4" and the simulated version "2.5" are the two halves of the "2.5 b4"
  // expected below.
  builtInTexts({{"bundleVersion", std::string("4")}});
  vantrel::services::VersionExtension::simulateVersion("2.5");
  connector->call(std::make_shared<MethodUserSetLanguage>("de"), nullptr);
  // The frame answers the language call and parks it; without it both calls would still be in the
  // queue.
  frames(1);
  Replies feedback;
  connector->call(std::make_shared<MethodSendDeviceLog>("help", false), feedback.callback());
  ASSERT_TRUE(pump([&] { return server->count() == 2 && idle(); }));
  const auto got = server->received();
  EXPECT_EQ(got[0].call, "commands");
  EXPECT_EQ(got[0].query.at("commands"), "user.setLanguage");
  EXPECT_EQ(got[1].call, "device.log");
  EXPECT_TRUE(got[1].multipart) << "the log archive goes as a file part";
  EXPECT_EQ(got[1].headers.count("X-M3ClientVersion"), 0u);
  EXPECT_EQ(got[1].form.count("log"), 1u);
  // Looks for the field first because at() would throw; a missing field then shows up as
  // "(absent)" in the failure text.
  EXPECT_EQ(got[1].form.count("version") ? got[1].form.at("version") : "(absent)", "2.5 b4");
  ASSERT_EQ(feedback.got.size(), 1u);
  EXPECT_TRUE(feedback.got[0].has("response"));
}

// config.game has to wait for the server. A setLanguage call behind it must not be answered first
// from the device, so it joins the same batch and its caller gets the server's value.
TEST_F(OnlineTest, ADelayedCallKeepsLaterCallsOffTheLocalPathUntilItsBatchLeaves) {
  ApiConnector* connector = start(true);
  server->rules = [](const std::string& call, const Value&) -> Value {
    if (call == "config.game") return Value::map({{"response", Value::map({{"cfg", 1}})}});
    // "server" differs from the "de" that was sent, so the reply shows who answered.
    if (call == "user.setLanguage") return Value::map({{"response", Value::map({{"lang", "server"}})}});
    return {};
  };
  Replies config, language;
  connector->call(std::make_shared<MethodConfigGame>(), config.callback());
  frames(1);
  EXPECT_TRUE(connector->hasDelayed());
  EXPECT_EQ(server->count(), 0u);
  connector->call(std::make_shared<MethodUserSetLanguage>("de"), language.callback());
  ASSERT_TRUE(pump([&] { return server->count() == 1 && idle(); }));
  EXPECT_EQ(server->received()[0].query.at("commands"), "config.game,user.setLanguage");
  ASSERT_EQ(language.got.size(), 1u);
  EXPECT_EQ(language.got[0]["response"]["lang"].toString(), "server") << "answered by the server, not locally";
  ASSERT_EQ(config.got.size(), 1u);
  // The reply is also saved on the device, which is what the offline tests answer from.
  EXPECT_EQ(vantrel::domain::LocalDataProcessor::getSavedResponse("config.game")["response"]["cfg"].toInt(), 1);
  EXPECT_FALSE(connector->hasDelayed());
}

// Tells the two ways into the store apart: user.get replaces the whole record through
// loadFromResponse(), while getCustomParams is handed to updateFromResponse(). The values 40 and
// 41 show which reply went where.
TEST_F(OnlineTest, ServerRepliesReachTheLocalDataOnlyWhereTheCallAsksAndSetTheClock) {
  ApiConnector* connector = start(true);
  server->serverTime = 1893456000000.0;
  server->rules = [](const std::string& call, const Value&) -> Value {
    if (call == "user.get") return Value::map({{"response", Value::map({{"coins", 40}})}});
    if (call == "user.getCustomParams") return Value::map({{"response", Value::map({{"coins", 41}})}});
    return {};
  };
  Replies user, custom;
  connector->call(std::make_shared<MethodUserGet>(), user.callback());
  connector->call(std::make_shared<MethodUserGetCustomParams>(), custom.callback());
  connector->flush();
  ASSERT_TRUE(pump([&] { return custom.got.size() == 1 && idle(); }));
  ASSERT_EQ(user.got.size(), 1u);
  EXPECT_EQ(store->record["coins"].toInt(), 40) << "the user reply becomes the local user";
  EXPECT_EQ(store->saves, 1);
  ASSERT_EQ(store->updates.size(), 1u) << "only the call that applies its reply";
  EXPECT_EQ(store->updates[0]["response"]["coins"].toInt(), 41);
  // The clock runs on after the reply, so a minute of difference is allowed. The chosen time is
  // far enough from the device's own clock to show that it was taken over.
  EXPECT_NEAR(repository->timeUtil()->serverTimeMs(), 1893456000000.0, 60000.0);
}

// Sends the same two calls for each row and scripts a reply whose entries do not match them one to
// one. Entries are paired with calls by position, so a gap, a surplus or an entry that stops the
// batch has to leave the other callback right.
TEST_F(OnlineTest, BatchRepliesWithMissingExtraOrStoppingEntries) {
  ApiConnector* connector = start(true);
  struct Case {
    std::string reply;
    std::vector<std::string> first, second;  // what each call's callback saw: "ok", "error"
  };
  const Case cases[] = {
      // One entry for two calls: the second is answered with the error reply.
      {R"({"response":[{"response":{"a":1}}]})", {"ok"}, {"response_error"}},
      // Three entries for two calls: the extra one is skipped.
      {R"({"response":{"commands":[{"response":{}},{"response":{}},{"response":{}}]}})", {"ok"}, {"ok"}},
      // A forced update stops the batch: neither callback runs.
      {R"({"response":[{"response":{},"client_reload":true},{"response":{}}]})", {}, {}},
      // A static-data update shows its popup and processing goes on.
      {R"({"response":[{"response":{},"static_reload":true},{"response":{}}]})", {"ok"}, {"ok"}},
      // A server error in one entry: its callback is left out, the next goes on.
      {R"({"response":[{"error":{"code":441,"message":"not opened"},"command":"user.setPushNotifSettings"},{"response":{}}]})",
       {},
       {"ok"}},
  };
  for (const Case& c : cases) {
    Replies first, second;
    server->script(c.reply);
    // The connector and the server are shared by all rows, so each row counts from where the last
    // one ended.
    const std::size_t before = server->count();
    // Delayed calls without local answers: both leave in one batch.
    connector->call(std::make_shared<MethodUserSetPushNotifSettings>(true), first.callback());
    connector->call(std::make_shared<MethodUserSetSoundSettings>(true, true), second.callback());
    // Two frames move both calls from the queue into the batch; a flush after one would send them
    // apart.
    frames(2);
    connector->flush();
    ASSERT_TRUE(pump([&] { return server->count() == before + 1 && idle(); })) << c.reply;
    const auto kinds = [](const Replies& r) {
      std::vector<std::string> out;
      // Reduces each reply to its kind. A parsed error is a string such as "response_error", so it
      // can be compared directly with the table.
      for (const auto& reply : r.got) out.push_back(reply.has("error") ? reply["error"].toString() : "ok");
      return out;
    };
    EXPECT_EQ(kinds(first), c.first) << c.reply;
    EXPECT_EQ(kinds(second), c.second) << c.reply;
    EXPECT_EQ(connector->mode(), ApiConnector::ONLINE);
  }
  // Only the row with code 441 reports here. The missing entry in the first row is answered to its
  // caller but is not sent to the tracker.
  EXPECT_EQ(errors.size(), 1u) << "the entry's error reached the error handler once";
}

// A batch reply clears the upload mark only if it confirms the calls. Here the list is empty, so
// the change made on the device must stay marked or it would never be uploaded.
TEST_F(OnlineTest, AShortBatchReplyKeepsTheUploadMark) {
  ApiConnector* connector = start(true);
  Replies language;
  connector->call(std::make_shared<MethodUserSetLanguage>("de"), language.callback());
  frames(1);
  ASSERT_TRUE(store->needSync());
  server->script(R"({"response":[]})");
  connector->flush();
  ASSERT_TRUE(pump([&] { return server->count() == 1 && idle(); }));
  EXPECT_TRUE(store->needSync()) << "the server did not confirm the call";
  EXPECT_EQ(language.got.size(), 1u) << "a call answered locally gets nothing more";
}

TEST_F(OnlineTest, ALocalAnswerThatThrowsGetsAnErrorReplyAndTheConnectorGoesOn) {
  // No built-in copy either, so the configuration has nothing to answer from.
  const std::string builtIn = host::system::BuiltinResources::folder();
  // A process-wide folder, pointed at a path that does not exist.
  host::system::BuiltinResources::setFolder(folder + "/no-built-in");
  // Puts the folder back when the test ends, also when a failed ASSERT returns early.
  struct Restore {
    std::string folder;
    ~Restore() { host::system::BuiltinResources::setFolder(folder); }
  } restore{builtIn};
  ApiConnector* connector = start(true);
  vantrel::services::NativeAppHelper::internetAvailable() = false;
  frames(1);
  ASSERT_EQ(connector->mode(), ApiConnector::OFFLINE);
  Replies config, language;
  connector->call(std::make_shared<MethodConfigGame>(), config.callback());  // nothing saved: throws
  // Queued behind the failing call to show that the exception neither stops the queue nor leaves
  // the connector waiting.
  connector->call(std::make_shared<MethodUserSetLanguage>("it"), language.callback());
  frames(3);
  ASSERT_EQ(config.got.size(), 1u);
  EXPECT_EQ(config.got[0]["error"].toString(), "response_error");
  // The text of the exception reaches the caller, so the cause can be seen in the reply.
  EXPECT_NE(config.got[0]["message"].toString().find("No config.game response !"), std::string::npos);
  ASSERT_EQ(language.got.size(), 1u);
  EXPECT_FALSE(connector->isWaiting());
}

// Two uploads overlap and finish in reverse order. The old log may be deleted only after the
// upload that carries it has arrived; if any completion were enough, the second one would delete
// an archive the server does not have yet.
TEST_F(OnlineTest, EachImmediateCallConfirmsItsOwnUpload) {
  ApiConnector* connector = start(true);
  vantrel::services::NativeAppHelper::oldLog() = std::string("crash-archive");
  // Used for the first request to arrive, so the next upload gets a normal reply.
  server->script(GameTestServer::Reply{GameTestServer::Fault::Stall, "", 200});
  // The first upload stalls; the second completes before it.
  auto first = std::make_shared<MethodSendDeviceLog>("old", false);
  auto second = std::make_shared<MethodSendSocialLog>("help", false);
  connector->callImmediately(first);
  // The first upload has to reach the server before the second starts, or the stalled reply could
  // go to the wrong one.
  ASSERT_TRUE(pump([&] { return server->count() >= 1; }));
  connector->callImmediately(second);
  ASSERT_TRUE(pump([&] { return server->count() >= 2; }));
  // One pending request means that the second is done and the first is still held back.
  ASSERT_TRUE(pump([&] { return connector->helper()->pending() == 1; }));
  EXPECT_TRUE(vantrel::services::NativeAppHelper::hasOldLog()) << "the other upload's completion keeps the archive";
  server->release();
  ASSERT_TRUE(pump([&] { return connector->helper()->pending() == 0; }));
  EXPECT_FALSE(vantrel::services::NativeAppHelper::hasOldLog()) << "deleted once its own upload arrived";
  // The first request carried the old archive and not a newly packed log.
  EXPECT_EQ(server->received()[0].form.at("log"), "crash-archive");
}

// After a failed upload the request must be gone but the archive must stay, so that a later start
// can try again. The connector also stays online, although status 500 on a batch would switch a
// mobile build offline.
TEST_F(OnlineTest, AFailedUploadAtOnceLeavesTheSourceUnconfirmed) {
  ApiConnector* connector = start(true);
  vantrel::services::NativeAppHelper::oldLog() = std::string("crash-archive");
  server->script(GameTestServer::Reply{GameTestServer::Fault::HttpError, "", 500});
  connector->callImmediately(std::make_shared<MethodSendDeviceLog>("old", false));
  ASSERT_TRUE(pump([&] { return server->count() == 1 && connector->helper()->pending() == 0; }));
  EXPECT_TRUE(connector->helper()->loader()->items().empty()) << "the failed request does not stay behind";
  EXPECT_TRUE(vantrel::services::NativeAppHelper::hasOldLog()) << "kept for the next attempt";
  EXPECT_EQ(connector->mode(), ApiConnector::ONLINE) << "an upload at once never changes the mode";
}

// The advertising id has to reach the server in the login but stay out of the log, which may only
// say that it is present.
TEST_F(OnlineTest, LoginLogsOnlyWhetherAnAdvertisingIdIsPresent) {
  // Without a token the login is signed with the word "null" in its place, and the address gets no
  // query.
  ApiConnector* connector = start(true, std::nullopt);
  host::system::DeviceInfo::simulateAdvertisingId(std::string("AD-1234-SECRET"));
  host::system::DeviceInfo::requestAdvertisingId(nullptr);
  // Also a planted value: TearDown searches the log for it after the test.
  vantrel::services::NativeAppHelper::socialAccessToken() = std::string("SOC-SECRET");
  server->rules = [](const std::string& call, const Value&) -> Value {
    if (call == "mobile.login") return Value::map({{"response", Value::map({{"token", TOKEN}, {"apiHost", "x"}})}});
    return {};
  };
  Replies login;
  connector->call(std::make_shared<MethodMobileLogin>(), login.callback());
  connector->flush();
  ASSERT_TRUE(pump([&] { return login.got.size() == 1 && idle(); }));
  const auto got = server->received();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].query.count("token"), 0u) << "no token yet: no query";
  EXPECT_EQ(got[0].form.at("commands").find("AD-1234-SECRET") != std::string::npos, true);
  EXPECT_TRUE(got[0].signatureOk) << "signed over \"null\"";
  EXPECT_FALSE(log.contains("AD-1234-SECRET"));
  EXPECT_TRUE(log.contains("Ad id is: (present)"));
  // The login's reply is saved under "config.launchVars", the entry an offline start answers its
  // login from.
  EXPECT_EQ(vantrel::domain::LocalDataProcessor::getSavedResponse("config.launchVars")["response"]["token"].toString(),
            TOKEN);
}

}  // namespace
}  // namespace connectortest
