/*
 * Drives the connector between its online and offline modes and checks what callers receive in
 * each. A mobile build that loses its connection answers from saved replies and the local record,
 * marks the data for upload and sends a "user.sync" once it is back; a web build stays online and
 * hands the error to a dialog with a retry. Tests flip internetAvailable() or script a bad reply,
 * then run frames, since the mode changes inside a frame. The last two tests cover reply parsing
 * and a connector without a server address.
 */
#include "ConnectorFixture.h"
#include "vantrel/net/methods/LogMethods.h"
#include "vantrel/net/methods/UserMethods.h"

namespace connectortest {
namespace {

using namespace vantrel::net;
using namespace vantrel::net::methods;
using vantrel::domain::LocalDataProcessor;
using Fault = testsupport::GameTestServer::Fault;

using ModesTest = ConnectorTest;

// The shape in which LocalDataProcessor keeps a reply: the caller's data sits under "response",
// beside an expiration.
Value saved(const Value& response) { return Value::map({{"expiration", 0}, {"response", response}}); }

TEST_F(ModesTest, OfflineFirstStartAnswersFromSavedRepliesAndTheTemplate) {
  // Saved before start(), as if an earlier session had left them, so the first offline calls find
  // something to answer from.
  LocalDataProcessor::updateSavedResponse("config.launchVars", saved(Value::map({{"token", TOKEN}, {"lang", "en"}})));
  LocalDataProcessor::updateSavedResponse("config.game", saved(Value::map({{"tuning", 3}})));
  LocalDataProcessor::updateSavedResponse("user.template", saved(Value::map({{"lives", 5}})));
  vantrel::services::NativeAppHelper::internetAvailable() = false;
  // Differs from the saved "en", so the login reply shows which of the two languages was used.
  vantrel::services::NativeAppHelper::deviceLang() = "pt";
  ApiConnector* connector = start(true);
  ASSERT_EQ(connector->mode(), ApiConnector::OFFLINE);

  Replies login, time, config, user, testAB, again, sync;
  connector->call(std::make_shared<MethodMobileLogin>(), login.callback());
  connector->call(std::make_shared<MethodSyncTime>(1000.0), time.callback());
  connector->call(std::make_shared<MethodConfigGame>(), config.callback());
  connector->call(std::make_shared<MethodUserGet>(), user.callback());
  connector->call(std::make_shared<MethodUserSetTestAB>(4), testAB.callback());
  connector->call(std::make_shared<MethodUserSetTestAB>(5), again.callback());
  // The connector takes one queued call per frame, so six calls need at least six frames; eight
  // leave some room.
  frames(8);
  ASSERT_EQ(login.got.size(), 1u);
  EXPECT_EQ(login.got[0]["response"]["lang"].toString(), "pt") << "the login's language";
  EXPECT_EQ(LocalDataProcessor::getSavedResponse("config.launchVars")["response"]["lang"].toString(), "en")
      << "the saved reply itself is untouched";
  ASSERT_EQ(time.got.size(), 1u);
  // Offline there is no server clock to compare with, so the given 1000 comes back as both times
  // with an offset of 0, and "local" marks the reply as made up on the device.
  EXPECT_EQ(text(time.got[0]["response"]), R"({"clientTime":1000, "serverTime":1000, "offset":0, "local":true})");
  ASSERT_EQ(config.got.size(), 1u);
  EXPECT_EQ(config.got[0]["response"]["tuning"].toInt(), 3);
  ASSERT_EQ(user.got.size(), 1u);
  EXPECT_EQ(user.got[0]["response"]["lives"].toInt(), 5);
  EXPECT_EQ(store->stamps, 1) << "the template is stamped with server time";
  EXPECT_EQ(store->saves, 1) << "and saved as the local user";
  ASSERT_EQ(testAB.got.size(), 1u);
  // Here "error" is a map with a code and a message. Replies that fail to parse carry a plain
  // string in the same place.
  EXPECT_EQ(testAB.got[0]["error"]["message"].toString(), "no_internet");
  EXPECT_EQ(again.got.size(), 1u);
  // Both testAB calls were refused, but the first refusal left the dialog open, so the second
  // opens no other.
  EXPECT_EQ(dialogsOpened, 1) << "the connect dialog opens once";
  EXPECT_TRUE(store->needSync());
  EXPECT_EQ(server->count(), 0u);

  // Calls that skip themselves offline are dropped without a callback or a dialog.
  Replies dropped;
  connector->call(std::make_shared<MethodUserSetInstallRef>("r", std::string("c")), dropped.callback());
  connector->call(std::make_shared<MethodSetNotifToken>("PUSH-SECRET"), dropped.callback());
  frames(2);
  EXPECT_TRUE(dropped.got.empty());
  EXPECT_EQ(dialogsOpened, 1);

  // A second offline "user.get" answers the local record and settles a reserved life.
  store->record = Value::map({{"lives", 2}});
  connector->call(std::make_shared<MethodUserGet>(), user.callback());
  frames(1);
  ASSERT_EQ(user.got.size(), 2u);
  EXPECT_EQ(user.got[1]["response"]["lives"].toInt(), 2);
  EXPECT_EQ(store->reservedChecks, 1);
  EXPECT_EQ(store->saves, 1) << "adopted without saving again";

  // "user.sync" offline with progress waiting answers no-internet inside "response" and keeps the mark.
  connector->call(std::make_shared<MethodUserSync>(), sync.callback());
  frames(1);
  ASSERT_EQ(sync.got.size(), 1u);
  // The error sits one level deeper than in other refusals, so a caller that looks only for a
  // top-level "error" would take this reply for a success.
  EXPECT_EQ(sync.got[0]["response"]["error"]["code"].toInt(), 1);
  EXPECT_TRUE(store->needSync());
}

// Runs the same round trip for each kind of failure: two calls go out, the reply is bad, the
// connector goes offline, and after the lock it returns and uploads the local record. Transport
// failures and an empty body lead to the network error mode; a body that arrives but cannot be
// used leads to the server error mode.
TEST_F(ModesTest, EachFailureSwitchesAMobileBuildOfflineAndTheConnectionComesBackWithASync) {
  struct Case {
    Fault fault;
    std::string body;
    const char* mode;
  };
  const Case cases[] = {
      {Fault::HttpError, "", ApiConnector::OFFLINE_NETWORK_ERROR},
      {Fault::EmptyBody, "", ApiConnector::OFFLINE_NETWORK_ERROR},
      {Fault::Drop, "", ApiConnector::OFFLINE_NETWORK_ERROR},
      {Fault::Stall, "", ApiConnector::OFFLINE_NETWORK_ERROR},
      {Fault::NotJson, "", ApiConnector::OFFLINE_SERVER_ERROR},
      {Fault::None, R"({"error":{"code":401,"message":"invalid token"}})", ApiConnector::OFFLINE_SERVER_ERROR},
      {Fault::None, R"([1,2])", ApiConnector::OFFLINE_SERVER_ERROR},
  };
  // Short enough for the stalled reply to run into the timeout well before pump() gives up.
  vantrel::loader::nativeLoaders::NetworkLoadingItem::REQUEST_TIMEOUT = 0.3;
  // Without this the sync after reconnecting would be held back until the game has started.
  repository->gameStarted(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.fault)) + c.body);
    // A new server per row starts with no received requests and no scripted replies left from the
    // row before.
    server = std::make_unique<testsupport::GameTestServer>();
    ApiConnector* connector = start(true);
    // The scripted reply is used for the first request, the batch that has to fail. The later
    // "user.sync" is answered by the rules.
    server->script(testsupport::GameTestServer::Reply{c.fault, c.body, 500});
    server->rules = [](const std::string& call, const Value&) -> Value {
      if (call == "user.sync") return Value::map({{"response", Value::map({{"diff", Value::map({{"coins", 7}})}})}});
      return {};
    };
    // The record is what the sync must upload; the value 1 is searched for in the request below.
    store->record = Value::map({{"coins", 1}});
    store->diffs.clear();
    store->updates.clear();
    Replies language, push;
    connector->call(std::make_shared<MethodUserSetLanguage>("de"), language.callback());
    connector->call(std::make_shared<MethodUserSetPushNotifSettings>(true), push.callback());
    // One frame per queued call, so both are in the batch before flush() sends it.
    frames(2);
    connector->flush();
    ASSERT_TRUE(pump([&] { return connector->mode() != ApiConnector::ONLINE; }));
    // Lets go of a reply the server is still holding back in the stall row; by now the client has
    // given up on it.
    server->release();
    EXPECT_EQ(connector->mode(), c.mode);
    // setLanguage was answered locally before the request left, so the failure adds nothing. The
    // push settings call has no local answer and gets its refusal now.
    EXPECT_EQ(language.got.size(), 1u) << "answered locally once, never again";
    ASSERT_EQ(push.got.size(), 1u);
    EXPECT_EQ(push.got[0]["error"]["message"].toString(), "no_internet");
    EXPECT_TRUE(store->needSync()) << "the local data is marked for upload";
    EXPECT_TRUE(store->updates.empty()) << "nothing is taken from a bad reply";

    // The lock holds the mode for 6 s; then the connection is back and the progress goes up.
    frames(5, 1.0f);
    EXPECT_NE(connector->mode(), ApiConnector::ONLINE);
    const bool synced = pump([&] { return !store->diffs.empty() && idle(); }, 0.5f);
    // The assertion below ends the test, so the log is printed first to show how far the
    // reconnection got.
    if (!synced) for (const auto& line : log.lines) std::cerr << line << "\n";
    ASSERT_TRUE(synced);
    EXPECT_EQ(connector->mode(), ApiConnector::ONLINE);
    const auto got = server->received();
    const auto sync = std::find_if(got.begin(), got.end(), [](const auto& r) {
      // The call name is tested first because at() throws when a request has no "commands" query.
      return r.call == "commands" && r.query.at("commands") == "user.sync";
    });
    ASSERT_NE(sync, got.end());
    EXPECT_NE(sync->form.at("commands").find("\"coins\":1"), std::string::npos) << "the local record is uploaded";
    // Only the server's diff is handed to the store, not a whole user record.
    EXPECT_EQ(text(store->diffs[0]), R"({"coins":7})");
    EXPECT_FALSE(store->needSync()) << "synced";
    // The next row needs a connector that does not carry over this row's mode or queue.
    connector->destroy();
  }
}

// Covers two reasons why a sync cannot go out at once on reconnecting: there is no token, so a
// login has to come first, or the game has not started, so the sync has to wait.
TEST_F(ModesTest, TheConnectionReturnsWithoutATokenOrBeforeTheGameStarted) {
  start(true, std::nullopt);
  // The upload mark and the record give the connector something to sync; both are needed before
  // the connection returns.
  store->setLocalChanged(true);
  store->record = Value::map({{"coins", 1}});
  server->rules = [](const std::string& call, const Value&) -> Value {
    if (call == "mobile.login") return Value::map({{"response", Value::map({{"token", TOKEN}})}});
    return {};
  };
  vantrel::services::NativeAppHelper::internetAvailable() = false;
  // One frame with the connection gone makes the connector go offline, so that the next frames see
  // it come back.
  frames(1);
  vantrel::services::NativeAppHelper::internetAvailable() = true;
  ASSERT_TRUE(pump([&] { return server->count() >= 2 && idle(); }));
  // The order matters: the sync needs the token which the login's reply brings.
  auto got = server->received();
  EXPECT_EQ(got[0].query.at("commands"), "mobile.login");
  EXPECT_EQ(got[1].query.at("commands"), "user.sync");
  EXPECT_EQ(got[1].query.at("token"), TOKEN) << "the login's token is taken";
  EXPECT_EQ(vantrel::services::SocialApi::billingStarts(), 1);

  // With a token but before the game has started the sync waits in 2 s steps.
  vantrel::services::NativeAppHelper::internetAvailable() = false;
  frames(1);
  vantrel::services::NativeAppHelper::internetAvailable() = true;
  store->setLocalChanged(true);
  frames(1);
  // The frames move the connector 4 s on, and step(4) does the same for waits that run on step().
  // The count must stay at 2 after both, so neither clock alone releases the sync.
  frames(40, 0.1f);
  step(4);
  EXPECT_EQ(server->count(), 2u);
  repository->gameStarted(true);
  // Slightly more than one 2 s step, so the waiting sync looks again and finds the game started.
  step(2.1f);
  ASSERT_TRUE(pump([&] { return server->count() == 3 && idle(); }));
  EXPECT_EQ(server->received()[2].query.at("commands"), "user.sync");
}

// A delayed call turns local answers off while it waits. Going offline has to remove that call and
// its effect together, or later calls would be refused although they can be answered on the
// device.
TEST_F(ModesTest, AConnectionLostBehindADelayedCallLeavesTheLocalAnswersOn) {
  ApiConnector* connector = start(true);
  Replies push, language;
  connector->call(std::make_shared<MethodUserSetPushNotifSettings>(true), push.callback());
  frames(1);
  ASSERT_TRUE(connector->hasDelayed());
  vantrel::services::NativeAppHelper::internetAvailable() = false;
  frames(1);
  EXPECT_EQ(connector->mode(), ApiConnector::OFFLINE);
  // The waiting call gets its refusal as the mode changes, not when its batch would have left.
  ASSERT_EQ(push.got.size(), 1u);
  EXPECT_EQ(push.got[0]["error"]["code"].toInt(), 1);
  EXPECT_FALSE(connector->hasDelayed());
  connector->call(std::make_shared<MethodUserSetLanguage>("es"), language.callback());
  frames(1);
  ASSERT_EQ(language.got.size(), 1u);
  EXPECT_EQ(language.got[0]["response"]["lang"].toString(), "es") << "answered locally, not with no-internet";
}

TEST_F(ModesTest, WebBuildErrorsGoToTheErrorHandlerAndRetryRequeuesTheCall) {
  ApiConnector* connector = start(false);
  server->script(testsupport::GameTestServer::Reply{Fault::HttpError, "", 502});
  Replies testAB;
  connector->call(std::make_shared<MethodUserSetTestAB>(4), testAB.callback());
  ASSERT_TRUE(pump([&] { return !errors.empty() && idle(); }));
  EXPECT_EQ(connector->mode(), ApiConnector::ONLINE) << "web builds stay online";
  // Only the start of the id is compared, because what follows the '#' differs between requests.
  EXPECT_EQ(errors[0].rfind("NetworkError: commands#", 0), 0u) << errors[0];
  EXPECT_NE(errors[0].find("HTTP error 502: " + server->apiUrl() + "api/commands"), std::string::npos) << errors[0];
  // The query carries the token, so the address has to be cut before the '?'.
  EXPECT_EQ(errors[0].find('?'), std::string::npos) << "no query in the error text";
  ASSERT_EQ(vantrel::services::ConnectDialog::shown().size(), 1u);
  auto node = vantrel::services::ConnectDialog::shown()[0];
  // Stands in for the player pressing retry; the callback must not have been called with an error
  // before that.
  node->retry(*node);
  ASSERT_TRUE(pump([&] { return testAB.got.size() == 1 && idle(); }));
  // The failed request and its repeat. The script held one reply, so the second is answered
  // normally.
  EXPECT_EQ(server->count(), 2u);
  EXPECT_TRUE(testAB.got[0].has("response"));
}

TEST_F(ModesTest, ParsedRepliesAndTheirErrorMessages) {
  ApiConnector* connector = start(false);
  struct Case {
    std::string text, message;
  };
  const Case cases[] = {
      {"", "user.get => empty response"},
      {"not json", "user.get => response is not a JSON object"},
      {"[1]", "user.get => response is not a JSON object"},
      {R"({"error":{"code":409,"message":"old client"}})", "user.get => 409: old client"},
      {R"({"error":{"message":"plain"}})", "user.get => plain"},
  };
  for (const Case& c : cases) {
    // The id has a suffix after '#', and the expected messages show just the part before it:
    // "user.get#0.25" is reported as "user.get".
    const Value reply = connector->parseResponse("user.get#0.25", c.text);
    EXPECT_EQ(reply["error"].toString(), "response_error");
    // With a code the message reads "409: old client"; without one it is "plain" alone, with no
    // empty prefix.
    EXPECT_EQ(reply["message"].toString(), c.message);
  }
  EXPECT_TRUE(connector->parseResponse("user.get#0.25", R"({"response":{"a":1}})")["response"].isMap());
}

// The connector is configured by hand because start() would fill in the test server's address. An
// empty address must still lead to one reply per call, so that a caller is not left waiting.
TEST_F(ModesTest, NotConfiguredCallsGetTheirReplyAndNothingIsSent) {
  vantrel::PlatformInfo::setGameRunType("mobile");
  ApiConnector* connector = ApiConnector::getInstance();
  connector->configure(std::string(TOKEN), std::string(""), true);
  connector->setup();
  Replies got;
  connector->call(std::make_shared<MethodUserSetTestAB>(1), got.callback());
  frames(1);
  ASSERT_EQ(got.got.size(), 1u);
  // Compared as a string: this reply names the kind of error directly and puts the explanation in
  // "message" beside it.
  EXPECT_EQ(got.got[0]["error"].toString(), "client_internal");
  EXPECT_EQ(got.got[0]["message"].toString(), "ApiConnector is not configured");
  EXPECT_FALSE(connector->isWaiting());
}

}  // namespace
}  // namespace connectortest
