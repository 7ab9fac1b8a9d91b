#include "ConnectorFixture.h"
#include "vantrel/net/MethodCommands.h"
#include "vantrel/net/SignatureUtil.h"
#include "vantrel/net/methods/LogMethods.h"
#include "vantrel/net/methods/UserMethods.h"

namespace connectortest {
namespace {

using namespace vantrel::net;
using namespace vantrel::net::methods;
using testsupport::GameTestServer;

std::string formValue(const RequestData& request, const std::string& key) {
  const Value& value = request.data[key];
  return value.isNone() ? std::string() : value.toString();
}

std::string header(const RequestData& request, const std::string& name) {
  for (const auto& [key, value] : request.requestHeaders)
    if (key == name) return value;
  return "(absent)";
}

NodePtr node(std::shared_ptr<Method> call) { return std::make_shared<MethodQueueNode>(std::move(call), nullptr); }

using RequestTest = ConnectorTest;

TEST_F(RequestTest, SignaturesAreMd5OfTheValueTextsAndTheSaltFromTheSavedRepliesSetting) {
  const std::string& salt = SignatureUtil::salt();
  EXPECT_EQ(salt, vantrel::domain::LocalDataProcessor::KEY());
  EXPECT_EQ(salt.size(), 30u);
  EXPECT_EQ(SignatureUtil::make({}), GameTestServer::md5(salt));
  EXPECT_EQ(SignatureUtil::make({Value(12), Value(true), Value(1.5), Value(), Value("x")}),
            GameTestServer::md5("12true1.5nullx" + salt));
  EXPECT_EQ(SignatureUtil::make({Value(1767085200000.0)}), GameTestServer::md5("1767085200000" + salt));
}

TEST_F(RequestTest, AnOrdinaryCallCarriesTokenQueryFormAndClientHeaders) {
  struct Case {
    bool mobile;
    std::optional<std::string> token;
    std::optional<std::string> version;
    std::string url, formToken, clientVersion, bundle;
  };
  const Case cases[] = {
      {true, std::string("T1"), std::string("Build 4, Branch: rel-2.3, 2026"), "https://h/m3api/api/user.setLanguage?token=T1",
       "T1", "rel-2.3", "7"},
      {false, std::nullopt, std::nullopt, "https://h/m3api/api/user.setLanguage", "", "unknown", "(absent)"},
  };
  for (const Case& c : cases) {
    vantrel::PlatformInfo::setGameRunType(c.mobile ? "mobile" : "canvas");
    builtInTexts({{"version", c.version}, {"bundleVersion", std::string("7")}});
    RequestFactory factory;
    factory.setApiUrl("https://h/m3api/");
    factory.setToken(c.token);
    MethodUserSetLanguage call("de");
    std::shared_ptr<RequestData> request = factory.createRequest(call);
    EXPECT_EQ(request->url, c.url);
    EXPECT_EQ(request->method, "POST");
    EXPECT_TRUE(request->data.has("token"));
    EXPECT_EQ(formValue(*request, "token"), c.formToken);
    EXPECT_EQ(formValue(*request, "lang"), "de");
    EXPECT_TRUE(request->data["time"].isNumber());
    EXPECT_EQ(request->data.has("fl_ver"), !c.mobile) << "version keys only outside mobile builds";
    EXPECT_EQ(header(*request, "X-M3ClientVersion"), c.clientVersion);
    EXPECT_EQ(header(*request, "X-M3ClientBundleVersion"), c.bundle);
    EXPECT_NE(header(*request, "X-M3ClientPlatform"), "(absent)");
  }
}

TEST_F(RequestTest, VersionFactsAreReadFromTheBuiltInTextsAtEveryCall) {
  using vantrel::services::VersionExtension;
  VersionExtension::simulateVersion("2.5");
  struct Case {
    std::optional<std::string> version, bundle;
    std::string build, branch;
    int bundleNumber;
  };
  const Case cases[] = {
      {"Build 4, Branch: rel-2.3, 2026", "7", "Build 4, Branch: rel-2.3, 2026", "rel-2.3", 7},
      {"Build 4, Branch: rel-2.3", "12", "Build 4, Branch: rel-2.3", "rel-2.3", 12},
      {"Build 4, Branch: , 2026", "3", "Build 4, Branch: , 2026", "unknown", 3},
      {"1.0.0", std::nullopt, "1.0.0", "unknown", 1},
      {std::nullopt, std::nullopt, "Builded without version", "unknown", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.build);
    builtInTexts({{"version", c.version}, {"bundleVersion", c.bundle}});
    EXPECT_EQ(VersionExtension::buildVersion(), c.build);
    EXPECT_EQ(VersionExtension::clientBuildVersion(), c.branch);
    EXPECT_EQ(VersionExtension::bundleVersion(), c.bundleNumber);
    EXPECT_EQ(VersionExtension::versionForLog(), "2.5 b" + std::to_string(c.bundleNumber));
  }
  VersionExtension::simulateVersion(std::nullopt);
  EXPECT_FALSE(VersionExtension::version().empty()) << "the platform always reports a version";
}

TEST_F(RequestTest, TheLogCallsCarryTheVersionForLogs) {
  vantrel::services::VersionExtension::simulateVersion("2.5");
  builtInTexts({{"bundleVersion", std::string("9")}});
  vantrel::PlatformInfo::setGameRunType("mobile");
  MethodSendDeviceLog device("help", false);
  vantrel::PlatformInfo::setGameRunType("canvas");
  MethodSendSocialLog social("help", false);
  for (Method* call : std::initializer_list<Method*>{&device, &social}) {
    Value map = Value::map();
    call->addParamsIntoDictionary(map);
    EXPECT_EQ(map["version"].toString(), "2.5 b9") << call->method();
    EXPECT_NE(call->toString().find("\"version\":\"2.5 b9\""), std::string::npos) << call->toString();
  }
}

TEST_F(RequestTest, DefaultAddressComesFromTheBundleIdentifierOnlyWhenNoneWasSet) {
  EXPECT_EQ(RequestFactory::defaultApiUrl("com.x.marlobix.m3"), RequestFactory::defaultApiUrl("mxamazon"));
  EXPECT_NE(RequestFactory::defaultApiUrl("wexley"), RequestFactory::defaultApiUrl("kzuvo"));
  EXPECT_EQ(RequestFactory::defaultApiUrl("other"), RequestFactory::defaultApiUrl("ferngloss"));
  RequestFactory factory;
  factory.setApiUrl("https://set/m3api/");
  RequestFactory::bundleIdentifier() = "wexley";
  MethodUserSetLanguage call("en");
  EXPECT_EQ(factory.createRequestWithDefaults(call)->url.rfind("https://set/m3api/api/", 0), 0u);
  RequestFactory::bundleIdentifier().clear();
}

TEST_F(RequestTest, BatchEntriesQueryAndSignature) {
  vantrel::PlatformInfo::setGameRunType("canvas");
  auto language = std::make_shared<MethodUserSetLanguage>("fr");  // 5 tries
  auto sound = std::make_shared<MethodUserSetSoundSettings>(true, false);  // 1 try
  MethodCommands batch({node(language), node(sound)});
  EXPECT_EQ(batch.maxTries(), 1);
  EXPECT_FALSE(batch.wrapInCommand());
  const Value entries = json(batch.commandsText());
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]["command"].toString(), "user.setLanguage");
  EXPECT_EQ(entries[0]["lang"].toString(), "fr");
  EXPECT_TRUE(entries[0].has("fl_ver")) << "version keys travel inside the entries";
  EXPECT_FALSE(entries[0].has("time"));
  EXPECT_FALSE(entries[0].has("token"));
  EXPECT_EQ(entries[1]["command"].toString(), "user.setSoundSettings");

  for (const std::optional<std::string>& token : {std::optional<std::string>("T9"), std::optional<std::string>()}) {
    RequestFactory factory;
    factory.setApiUrl("https://h/m3api/");
    factory.setToken(token);
    std::shared_ptr<RequestData> request = factory.createRequest(batch);
    EXPECT_EQ(request->url, "https://h/m3api/api/commands?commands=user.setLanguage,user.setSoundSettings" +
                                std::string(token ? "&token=T9" : ""));
    EXPECT_FALSE(request->data.has("fl_ver"));
    EXPECT_EQ(formValue(*request, "sig"),
              GameTestServer::md5((token ? *token : "null") + batch.commandsText() + SignatureUtil::salt()));
  }

  MethodCommands allFive({node(language), node(std::make_shared<MethodUserSetLanguage>("de"))});
  EXPECT_EQ(allFive.maxTries(), 5);
  MethodCommands empty({});
  EXPECT_EQ(empty.commandsText(), "[]");
  EXPECT_EQ(empty.getTokenQuery(std::nullopt), "?commands=");
  EXPECT_FALSE(empty.getOnRetryAction());
}

TEST_F(RequestTest, BatchRetryAndRejectFollowItsCalls) {
  auto quiet = std::make_shared<MethodUserSetTestAB>(2);
  quiet->setOnNetworkErrorHandlers(nullptr, Method::dummyNetworkErrorCallback);
  MethodCommands single({node(quiet)});
  EXPECT_FALSE(single.getOnRetryAction()) << "one call without retry: the batch offers none";
  EXPECT_TRUE(single.getOnRejectAction());

  int retried = 0;
  auto a = std::make_shared<MethodUserSetTestAB>(1);
  auto b = std::make_shared<MethodUserSetTestAB>(3);
  a->setOnNetworkErrorHandlers([&](const NodePtr&) { ++retried; }, nullptr);
  b->setOnNetworkErrorHandlers([&](const NodePtr&) { ++retried; }, nullptr);
  auto both = std::make_shared<MethodCommands>(std::vector<NodePtr>{node(a), node(b)});
  both->getOnRetryAction()(node(both));
  EXPECT_EQ(retried, 2);
  both->clearOnNetworkErrorHandlers();
  EXPECT_FALSE(a->getOnRetryAction());
  EXPECT_FALSE(b->getOnRetryAction());
}

TEST_F(RequestTest, TextFormsShowNoSecret) {
  vantrel::PlatformInfo::setGameRunType("mobile");
  vantrel::services::NativeAppHelper::socialAccessToken() = std::string("SOC-SECRET");
  MethodMobileLogin login;
  const std::string loginText = login.toString();
  EXPECT_EQ(loginText.find("SOC-SECRET"), std::string::npos);
  EXPECT_NE(loginText.find("\"userToken\":\"(...)\""), std::string::npos) << loginText;
  Value sent = Value::map();
  login.addParamsIntoDictionary(sent);
  EXPECT_EQ(sent["userToken"].toString(), "SOC-SECRET") << "only the request carries the value";

  auto social = std::make_shared<MethodUserSetSocialId>("s1", std::string("SOC-SECRET"), "FB");
  auto push = std::make_shared<MethodSetNotifToken>("PUSH-SECRET");
  MethodCommands batch({node(social), node(push)});
  EXPECT_NE(batch.commandsText().find("SOC-SECRET"), std::string::npos);
  for (Method* call : std::initializer_list<Method*>{social.get(), push.get(), &batch}) {
    const std::string shown = call->toString();
    EXPECT_EQ(shown.find("SOC-SECRET"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("PUSH-SECRET"), std::string::npos) << shown;
  }
  MethodSendDeviceLog deviceLog("help", false);
  EXPECT_NE(deviceLog.toString().find("\"log\":\"(...)\""), std::string::npos);
  EXPECT_EQ(Method("level.close").toString().rfind("POST 'level.close' ({", 0), 0u);
}

TEST_F(RequestTest, TheLoginKeepsItsInstallDateAndLanguage) {
  auto* prefs = vantrel::domain::LocalData::getInstance();
  prefs->setFloat("first_session_date", -5);
  vantrel::services::NativeAppHelper::deviceLang() = "nl";
  MethodMobileLogin first;
  EXPECT_GT(first.loginParams().installDateUTC, 0) << "a negative date counts as none";
  EXPECT_EQ(prefs->getFloat("first_session_date"), first.loginParams().installDateUTC);
  EXPECT_EQ(prefs->getString("language"), "nl");
  vantrel::services::NativeAppHelper::deviceLang() = "fr";
  MethodMobileLogin second;
  EXPECT_EQ(second.loginParams().installDateUTC, first.loginParams().installDateUTC);
  EXPECT_EQ(second.loginParams().lang.value_or(""), "nl") << "the stored language wins";
  vantrel::services::NativeAppHelper::deviceLang() = "en";
}

TEST_F(RequestTest, SetOfferSignsAllKeysSortedWithoutCase) {
  vantrel::PlatformInfo::setGameRunType("mobile");
  RequestFactory factory;
  factory.setApiUrl("https://h/m3api/");
  factory.setToken(std::string("T"));
  MethodUserSetOffer full("chest", 2, 1, 3);
  const Value form = factory.createRequest(full)->data;
  const std::string expected = SignatureUtil::make({form["dayNum"], form["offerStage"], form["offerType"], form["time"],
                                                    form["token"], form["userProfile"]});
  EXPECT_EQ(form["sig"].toString(), expected);
  MethodUserSetOffer bare("chest", 0, 0, 0);
  const Value bareForm = factory.createRequest(bare)->data;
  EXPECT_FALSE(bareForm.has("offerStage") || bareForm.has("userProfile") || bareForm.has("dayNum"));
  EXPECT_TRUE(bareForm.has("sig"));
}

TEST_F(RequestTest, ReplyLogIsCutAndTokensMarked) {
  const std::string big = "{\"token\":\"" + std::string(TOKEN) + "\",\"pad\":\"" + std::string(5000, 'x') + "\"}";
  const std::string logged = ApiConnector::logText(big);
  EXPECT_EQ(logged.find(TOKEN), std::string::npos);
  EXPECT_NE(logged.find("\"token\":\"(...)\""), std::string::npos);
  EXPECT_LE(logged.size(), 1000u);
  const std::pair<std::string, std::string> forms[] = {
      {R"x({"token" : "SECRETX", "a":1})x", R"x({"token" : "(...)", "a":1})x"},
      {R"x({"token":null})x", R"x({"token":"(...)"})x"},
      {R"x({"token":"se\"cretX","b":[{"token":"SECRETX"}]})x", R"x({"token":"(...)","b":[{"token":"(...)"}]})x"},
      {R"x({"tokens":"kept","x":"token"})x", R"x({"tokens":"kept","x":"token"})x"},
  };
  for (const auto& [raw, shown] : forms) EXPECT_EQ(ApiConnector::logText(raw), shown);
  // A token cut in half at the limit is still marked.
  const std::string cut = std::string(990, ' ') + "{\"token\":\"" + TOKEN + "\"}";
  EXPECT_EQ(ApiConnector::logText(cut).find("tok-7f"), std::string::npos);
}

TEST_F(RequestTest, ParametersOfTheCallFamily) {
  vantrel::PlatformInfo::setGameRunType("mobile");
  struct Case {
    std::shared_ptr<Method> call;
    std::string params;
  };
  const Case cases[] = {
      {std::make_shared<MethodUserWipe>("u1", ""), R"({"socialId":"u1"})"},
      {std::make_shared<MethodUserWipe>("u1", "s2"), R"({"socialId":"u1", "dbShard":"s2"})"},
      {std::make_shared<MethodUserCopy>("u1", std::nullopt), R"({"socialId":"u1"})"},
      {std::make_shared<MethodUserSetInstallRef>("r", std::nullopt), R"({"ref":"r", "campaign":""})"},
      {std::make_shared<MethodSyncTime>(123.0), R"({"time":123})"},
      {std::make_shared<MethodUserGetCustomParams>(), R"({})"},
      {std::make_shared<MethodSetAnalyticsFlag>("f", true), R"({"flagName":"f", "flagValue":true})"},
  };
  for (const Case& c : cases) {
    Value map = Value::map();
    c.call->addParamsIntoDictionary(map);
    EXPECT_EQ(text(map), c.params) << c.call->method();
  }
  EXPECT_TRUE(MethodUserCopy("u", std::nullopt).isAdmin());
}

}  // namespace
}  // namespace connectortest
