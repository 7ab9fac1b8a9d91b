// The start-up scenario on the server connector: online against the game
// test server, offline from saved replies, and what it does with the social
// layer, the language and bad replies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/services/MessagingServices.h"
#include "host/system/BuiltinResources.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/analytics/SessionManager.h"
#include "vantrel/app/GameInitScenario.h"
#include "vantrel/connector/ConnectorFixture.h"
#include "vantrel/domain/GameConfig.h"
#include "vantrel/domain/User.h"
#include "vantrel/domain/mails/MailManager.h"
#include "vantrel/services/Notifications.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/social/SocialApi.h"

namespace {

using connectortest::json;
using vantrel::net::ApiConnector;
using connectortest::TOKEN;
using foundation::Value;
using vantrel::app::GameInitScenario;
using vantrel::app::GameInitScenarioMobile;
using vantrel::app::M3GameInitScenario;

// A network whose permissions and events the test controls.
class TestSocial : public vantrel::social::OfflineSocialApi {
 public:
  // The test fills required and held directly, and the scenario has to work out for itself what is
  // missing between them.
  std::vector<std::string> getRequiredAdditionalPermissions() const override { return required; }
  bool havePermission(const std::string& p) const override {
    return std::find(held.begin(), held.end(), p) != held.end();
  }
  // A request is only recorded and never answered. The test dispatches PERMISSION_SUCCESS itself,
  // so it can look at the scenario while the answer is still outstanding.
  void getPermission(const std::vector<std::string>& list) override { asked.push_back(list); }
  void updatePermissions() override { ++updates; }
  void checkAutoLogin() override { ++autoLogins; }
  void initBilling() override { ++billing; }
  std::vector<std::string> required, held;
  std::vector<std::vector<std::string>> asked;
  // Plain call counts, so a test can tell a step done once from a step done twice.
  int updates = 0, autoLogins = 0, billing = 0;
};

// Exposed for driving single steps.
class OpenScenario : public M3GameInitScenario {
 public:
  using GameInitScenario::checkPermissions;
  using GameInitScenario::onGameConfig;
  using GameInitScenario::userSocialParams;
};

// The fixture keeps its own typed pointer to the social layer it installs, so tests can read the
// counters and dispatch events as the network would. The session counter and the completion count
// are zeroed here, because the tests compare them with exact numbers.
struct StartTest : connectortest::ConnectorTest {
  void SetUp() override {
    ConnectorTest::SetUp();
    host::services::MessagingService::reset();
    social = std::make_shared<TestSocial>();
    vantrel::social::SocialApi::setInstance(social);
    vantrel::analytics::SessionManager::sessionStartRequests() = 0;
    vantrel::ApplicationConfig::getInstance()->init(json(R"({"appType":"mobile","lang":"en"})"));
    repository->socNetStatus("");
    completions = 0;
  }
  void TearDown() override {
    // The scenario goes first, while the social layer and the configuration it worked with are
    // still in place. The globals are put back only after that, and the base fixture is taken down
    // last.
    scenario.reset();
    vantrel::services::NotificationsManager::destroyInstance();
    vantrel::services::Notifications::reset();
    host::services::MessagingService::reset();
    vantrel::social::SocialApi::setInstance(nullptr);
    vantrel::ApplicationConfig::getInstance()->init(Value::map());
    ConnectorTest::TearDown();
  }

  // The server's side of a start: the login names this server and a token.
  void serveStart() {
    // The server's address is read when the login arrives, not when the rule is set. The reply
    // names this same server as apiHost, so the calls that follow come back here. Calls without a
    // rule, such as user.sync, get an empty Value.
    server->rules = [this](const std::string& call, const Value&) -> Value {
      if (call == "mobile.login")
        return json(R"({"response":{"appType":"mobile","mobile":true,"socialPlatform":"GP","lang":"en","testAB":2,"token":")" +
                    std::string(TOKEN) + R"(","apiHost":")" + server->apiUrl() + R"("}})");
      if (call == "sync.time") return json(R"({"response":{"serverTime":1767085200000,"clientTime":1}})");
      if (call == "config.game") return json(R"({"response":{"languages":{"en":"English"},"livesMax":5}})");
      if (call == "user.get") return json(R"({"response":{"id":77,"lives":{"lives":4,"maxLives":5}}})");
      return Value();
    };
  }
  // The calls the server received, batches opened, in order.
  std::vector<std::string> calls() {
    // Batches are opened in place, so a login followed by a batch of config.game and user.get
    // reads as three names in that order. Tests can then check the sequence without caring which
    // calls were batched.
    std::vector<std::string> names;
    for (const auto& got : server->received()) {
      if (got.call != "commands") {
        names.push_back(got.call);
        continue;
      }
      for (std::size_t i = 0; i < got.commands.size(); ++i) names.push_back(got.commands[i]["command"].toString());
    }
    return names;
  }
  template <class S>
  void run() {
    // The object is held by its concrete type until the mail manager is set, and only then stored
    // through the base pointer. The listener is added before initApi, so a completion that comes
    // during that call is counted too.
    auto made = std::make_shared<S>();
    made->_mailManager = vantrel::domain::mails::MailManager::getSharedInstance();
    scenario = made;
    scenario->addEventListener(GameInitScenario::COMPLETE,
                               foundation::events::EventListener::lambda([this](foundation::events::Event&) {
                                 ++completions;
                               }));
    scenario->initApi();
    pumpUntilDone();
  }
  void pumpUntilDone() {
    // The count is taken on entry and compared, not tested against zero, so the helper also works
    // for a second completion after reload(). A recorded failure ends the wait as well; a start
    // that stopped would otherwise keep the pump going for a completion that can't come.
    const int before = completions;
    pump([&] { return completions > before || !scenario->failure().empty(); });
  }
  // Marks the local store as having progress that was not uploaded yet, which is what makes a
  // start send user.sync.
  void needSync(bool value) { store->setLocalChanged(value); }

  std::shared_ptr<TestSocial> social;
  std::shared_ptr<GameInitScenario> scenario;
  int completions = 0;
};

TEST_F(StartTest, AMobileStartOnlineLogsInUploadsWaitingProgressAndCompletesOnTheUser) {
  struct Case {
    bool waiting;
    std::vector<std::string> first;
  };
  const Case cases[] = {
      {true, {"mobile.login", "user.sync", "sync.time"}},
      {false, {"mobile.login", "sync.time"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.waiting);
    // The fixture is taken down and set up by hand for each row, so counters, log and saved
    // replies from the first row don't reach the second. The framework's own SetUp came before the
    // loop and its TearDown follows it, so the calls stay paired.
    TearDown();
    SetUp();
    start(true, std::nullopt);
    serveStart();
    // The store, its record and the push token must all be ready before run(), because the
    // scenario reads them on its way through the start.
    needSync(c.waiting);
    store->record = json(R"({"id":77,"levels":[]})");
    host::services::MessagingService::setToken("PUSH-SECRET-1");
    run<GameInitScenarioMobile>();
    ASSERT_EQ(completions, 1) << scenario->failure();
    // The push token goes out after the start has completed, so completion alone is too early to
    // look at the full list of calls.
    pump([&] {
      const auto got = calls();
      return std::find(got.begin(), got.end(), "user.setNotifToken") != got.end();
    });
    const std::vector<std::string> got = calls();
    // This guards the iterator arithmetic below: with fewer calls than expected, begin() plus the
    // prefix length would run past the end.
    ASSERT_GE(got.size(), c.first.size() + 2);
    // With progress waiting the first three calls are compared, without it the first two. The
    // upload must thus sit between the login and the clock, and must be absent when there is
    // nothing to send.
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + c.first.size()), c.first);
    // Then the configuration and the user, queued together; later the push token.
    std::vector<std::string> rest(got.begin() + c.first.size(), got.end());
    EXPECT_NE(std::find(rest.begin(), rest.end(), "config.game"), rest.end());
    EXPECT_NE(std::find(rest.begin(), rest.end(), "user.get"), rest.end());
    EXPECT_NE(std::find(rest.begin(), rest.end(), "mail.check"), rest.end());
    // Of the calls after the prefix only the last has a fixed place; the others are merely looked
    // for, since their order among themselves isn't part of the contract tested here.
    EXPECT_EQ(rest.back(), "user.setNotifToken");
    for (const auto& received : server->received())
      for (std::size_t i = 0; i < received.commands.size(); ++i)
        if (received.commands[i]["command"].toString() == "user.setNotifToken") {
          EXPECT_EQ(received.commands[i]["data"].toString(), "PUSH-SECRET-1");
        }
    // The login reply is the start configuration now, and the saved one.
    EXPECT_EQ(vantrel::ApplicationConfig::getInstance()->testAB(), 2);
    EXPECT_EQ(vantrel::domain::LocalDataProcessor::getSavedResponse("config.launchVars")["response"]["testAB"].toInt(),
              2);
    EXPECT_TRUE(ApiConnector::getInstance()->hasToken());
    ASSERT_NE(repository->baseUser(), nullptr);
    // Exact ones, not minimums: a start that set up billing, logged in automatically or requested
    // a session twice would fail here.
    EXPECT_EQ(social->billing, 1);
    EXPECT_EQ(social->autoLogins, 1);
    EXPECT_EQ(vantrel::analytics::SessionManager::sessionStartRequests(), 1);
    EXPECT_TRUE(scenario->completed());
    // Keys only in the login's log line.
    EXPECT_TRUE(log.contains("parseLoginResponse with launchVars=appType,mobile,socialPlatform,lang,testAB,token,apiHost"));
  }
}

TEST_F(StartTest, AMobileStartOfflineCompletesFromSavedRepliesAndAMissingOneAsksForTheErrorDialog) {
  using vantrel::domain::LocalDataProcessor;
  // No start() is called in this test, so there is no server object at all. The pointer is checked
  // at the end and must still be null.
  vantrel::services::NativeAppHelper::internetAvailable() = false;
  // No built-in copies: only what this run saved.
  host::system::BuiltinResources::setFolder(folder + "/no-pack");
  ApiConnector::getInstance()->configure(std::nullopt, "https://api.test.invalid/", true);
  ApiConnector::getInstance()->setup();
  LocalDataProcessor::updateSavedResponse("config.launchVars",
                                          json(R"({"response":{"appType":"mobile","apiHost":"https://api.test.invalid/"}})"));
  LocalDataProcessor::updateSavedResponse("user.template", json(R"({"response":{"id":0,"lives":{"lives":5}}})"));

  // No saved game configuration: the start stops and says so.
  run<GameInitScenarioMobile>();
  // run() doesn't reset this count, so it stays 0 after the stopped start, and the 1 checked
  // further down belongs to the second start alone.
  EXPECT_EQ(completions, 0);
  EXPECT_NE(scenario->failure().find("config.game"), std::string::npos) << scenario->failure();
  // The cast gets at the recorded requests. It is asserted because everything after it reads
  // through the pointer, which is null for a manager of another type.
  auto* dialogs = dynamic_cast<testsupport::RecordingDialogManager*>(repository->dialogManager());
  ASSERT_NE(dialogs, nullptr);
  ASSERT_EQ(dialogs->requests.size(), 1u);
  EXPECT_EQ(dialogs->requests[0].name, GameInitScenario::START_ERROR_DIALOG);
  EXPECT_TRUE(dialogs->requests[0].forced);
  EXPECT_TRUE(log.contains("start stopped: config.game"));

  // With it saved, the same start completes on the local answers.
  LocalDataProcessor::updateSavedResponse("config.game", json(R"({"response":{"languages":{"en":"English"}}})"));
  run<GameInitScenarioMobile>();
  EXPECT_EQ(completions, 1) << scenario->failure();
  EXPECT_TRUE(scenario->failure().empty());
  // Still the single request from the first start, so the successful one asked for no dialog.
  EXPECT_EQ(dialogs->requests.size(), 1u);
  EXPECT_EQ(server, nullptr);  // nothing went out
  // The folder is set through a static call and would stay in force for later tests.
  host::system::BuiltinResources::setFolder("");
}

// A saved reply with testAB 9 is in place before the login is answered with an error. If the error
// were saved like a normal reply, the 9 would be gone and the next offline start would have no
// configuration to begin with.
TEST_F(StartTest, AnErrorLoginReplyLeavesTheSavedConfigurationAsItWas) {
  start(true, std::nullopt);
  vantrel::domain::LocalDataProcessor::updateSavedResponse("config.launchVars", json(R"({"response":{"testAB":9}})"));
  server->rules = [](const std::string& call, const Value&) -> Value {
    if (call == "mobile.login") return json(R"({"error":{"code":500,"message":"broken"}})");
    return Value();
  };
  // run() isn't used, because it waits for a completion or a failure. Here it is enough that the
  // server got the call and the connector has gone idle, which means the reply was handled.
  scenario = std::make_shared<GameInitScenarioMobile>();
  scenario->initApi();
  ASSERT_TRUE(pump([&] { return server->count() >= 1 && idle(); }));
  EXPECT_EQ(vantrel::domain::LocalDataProcessor::getSavedResponse("config.launchVars")["response"]["testAB"].toInt(), 9);
}

TEST_F(StartTest, TheMobileReloadUploadsWaitingProgressFirstAndSkipsClockAndVersions) {
  start(true, std::nullopt);
  serveStart();
  run<GameInitScenarioMobile>();
  ASSERT_EQ(completions, 1);
  // Calls of the first start that are still on their way, such as the push token, must arrive
  // before a mark is taken, or they would be counted as part of the reload.
  pump([&] { return idle(); });
  const std::size_t before = calls().size();
  for (bool waiting : {true, false}) {
    SCOPED_TRACE(waiting);
    // The server's list keeps growing, so the mark is where this reload begins: with 8 calls so
    // far, entry 8 is the reload's first.
    const std::size_t mark = calls().size();
    needSync(waiting);
    scenario->reload();
    pumpUntilDone();
    pump([&] {
      const auto got = calls();
      return std::find(got.begin() + static_cast<long>(mark), got.end(), "user.get") != got.end();
    });
    const auto got = calls();
    std::vector<std::string> reload(got.begin() + static_cast<long>(mark), got.end());
    ASSERT_FALSE(reload.empty());
    EXPECT_EQ(reload[0], "mobile.login");
    // One comparison covers both rows: with progress waiting, user.sync must come right after the
    // login; without it, the second call must be something else. The size check keeps the index
    // valid.
    EXPECT_EQ(reload.size() > 1 && reload[1] == "user.sync", waiting);
    EXPECT_EQ(std::find(reload.begin(), reload.end(), "sync.time"), reload.end());
    EXPECT_TRUE(scenario->userLoaded() && scenario->socialUserLoaded());  // flags kept
  }
  EXPECT_GT(calls().size(), before);
}

// The reply offers en and de, so "fr" is replaced by "en" and logged, while "de" and "en" stay as
// they are with no log line. The step is called directly on a scenario that never started, so no
// server is involved.
TEST_F(StartTest, AServerLanguageTheConfigurationDoesNotOfferBecomesEnglish) {
  struct Case {
    const char* lang;
    const char* expected;
    bool logged;
  };
  const Case cases[] = {{"fr", "en", true}, {"de", "de", false}, {"en", "en", false}};
  for (const Case& c : cases) {
    vantrel::ApplicationConfig::getInstance()->init(json(std::string(R"({"lang":")") + c.lang + R"("})"));
    // The log isn't cleared between rows, so only lines added after this point are searched.
    const std::size_t mark = log.lines.size();
    OpenScenario scenario;
    scenario.onGameConfig(json(R"({"response":{"languages":{"en":"English","de":"Deutsch"}}})"));
    EXPECT_EQ(vantrel::ApplicationConfig::getInstance()->serverLang(), c.expected) << c.lang;
    bool logged = false;
    for (std::size_t i = mark; i < log.lines.size(); ++i)
      logged |= log.lines[i].find(std::string("Fix unsuported lang from ") + c.lang + " to en") != std::string::npos;
    EXPECT_EQ(logged, c.logged) << c.lang;
  }
}

TEST_F(StartTest, PermissionsAreAskedOnlyFromTheAppCenterOrOutsideAFirstOrInstalledSession) {
  // Each row varies the origin of the session and whether a permission is missing. A first or an
  // installed session isn't asked, the fourth row is asked despite both flags because it comes
  // from the app center, and the last isn't asked because nothing is missing.
  struct Case {
    bool firstSession, appInstalled, fromAppCenter;
    bool missing;
    bool asked;
  };
  const Case cases[] = {
      {true, false, false, true, false}, {false, true, false, true, false}, {false, false, false, true, true},
      {true, true, true, true, true},    {false, false, true, false, false},
  };
  for (const Case& c : cases) {
    Value start = Value::map({{"firstSession", c.firstSession}, {"appInstalled", c.appInstalled}});
    if (c.fromAppCenter) start.set("fb_source", "appcenter");
    vantrel::ApplicationConfig::getInstance()->init(start);
    social->required = {"user_friends", "email"};
    // "email" is held in every row, so at most "user_friends" is missing. The request must then
    // name that one alone, not the whole required list.
    social->held = c.missing ? std::vector<std::string>{"email"} : std::vector<std::string>{"user_friends", "email"};
    social->asked.clear();
    social->updates = 0;
    OpenScenario scenario;
    scenario.checkPermissions();
    EXPECT_EQ(!social->asked.empty(), c.asked) << c.firstSession << c.appInstalled << c.fromAppCenter << c.missing;
    if (c.asked) {
      EXPECT_EQ(social->asked[0], std::vector<std::string>{"user_friends"});
      foundation::events::Event success(vantrel::social::ISocialApi::PERMISSION_SUCCESS);
      // The second dispatch is the real check: a listener that stayed registered would raise the
      // count to 2.
      social->events().dispatchEvent(success);
      social->events().dispatchEvent(success);
      EXPECT_EQ(social->updates, 1);  // once: the listener is gone after the first
    }
    EXPECT_TRUE(scenario.socialUserLoaded());  // never waits for the answer
  }
}

// The two scenarios differ in what they count as complete. The mobile one needs only the user
// reply, even with the social status at "disconnected"; the other also waits for the social login.
TEST_F(StartTest, ASocialStartWaitsForTheSocialLoginAMobileStartDoesNot) {
  start(true, std::nullopt);
  serveStart();
  repository->socNetStatus("disconnected");
  run<GameInitScenarioMobile>();
  EXPECT_EQ(completions, 1);  // on the user reply alone
  // A later login runs the permission check, and completes once more.
  foundation::events::Event connect(vantrel::social::ISocialApi::SOCIAL_CONNECT);
  social->events().dispatchEvent(connect);
  // The count goes from 1 to 2, so code listening for COMPLETE must cope with getting it again
  // after a late social login.
  EXPECT_EQ(completions, 2);

  // This local hides the fixture's member of the same name, so the network is reached through
  // this->social below.
  OpenScenario social;
  int done = 0;
  social.addEventListener(GameInitScenario::COMPLETE,
                          foundation::events::EventListener::lambda([&](foundation::events::Event&) { ++done; }));
  // The step is driven by hand with an empty reply, so only the social half of the start happens.
  // The connect event then sets the social flag, but COMPLETE must not fire while the user half is
  // outstanding.
  social.userSocialParams(Value());
  EXPECT_FALSE(social.socialUserLoaded());  // waiting for "socialConnect"
  this->social->events().dispatchEvent(connect);
  EXPECT_TRUE(social.socialUserLoaded());
  EXPECT_EQ(done, 0);  // the user record is still missing
}

}  // namespace
