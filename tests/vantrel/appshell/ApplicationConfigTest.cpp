/*
 * Checks how ApplicationConfig turns a loosely typed key/value map into typed readings, a run
 * type, network permissions, versioned addresses and logged updates. Each test feeds a map through
 * the fixture's init() and reads the result back from the same singleton through config(). The
 * largest test runs from a table that gives an accessor a missing key, a fitting value and a value
 * of another kind. Singletons are state shared by the whole process, so the fixture destroys them
 * after each test and the next one starts uninitialised.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/Cc.h"
#include "foundation/Value.h"
#include "foundation/errors/Error.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/domain/SingletonManager.h"

using foundation::Value;
using vantrel::ApplicationConfig;

namespace {

struct ApplicationConfigTest : ::testing::Test {
  // Looks the instance up on each call instead of keeping a pointer, which destroyAllSingletons()
  // would leave dangling.
  ApplicationConfig* config() { return ApplicationConfig::getInstance(); }
  void init(Value map) { config()->init(map); }
  // Without this, parameters set by one test would still be there in the next, and the update test
  // could not see the state before init.
  void TearDown() override { vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons(); }
};

// A reading as text, so that one table holds every rule.
using Read = std::function<std::string(const ApplicationConfig&)>;
// The quotes keep an empty string, printed as '', apart from an absent value, printed as none.
std::string opt(const std::optional<std::string>& v) { return v ? "'" + *v + "'" : "none"; }
std::string b(bool v) { return v ? "true" : "false"; }

// One reading rule: `read` runs after three separate inits and its text is compared with the
// matching expectation. A wrong kind need not fall back to the missing result, since some rules
// convert it.
struct Row {
  const char* key;
  Read read;
  Value present;
  std::string whenPresent;
  std::string whenMissing;
  Value wrongKind;
  std::string whenWrongKind;
};

// Optional text: a number is converted, so 5 reads as '5', and only a missing key gives none.
#define TEXT(name, key) Row{key, [](const ApplicationConfig& c) { return opt(c.name()); }, "x", "'x'", "none", 5, "'5'"}
// The text TRUE counts even in capitals, but the number 1 does not. This is the reverse of ONE.
#define FLAG(name, key) \
  Row{key, [](const ApplicationConfig& c) { return b(c.name()); }, "TRUE", "true", "false", 1, "false"}
// Here the number 1 is true and the text "1" is false, so a key cannot move between FLAG and ONE
// without changing what callers may send.
#define ONE(name, key) Row{key, [](const ApplicationConfig& c) { return b(c.name()); }, 1, "true", "false", "1", "false"}
// The fraction is dropped, not rounded: 2.9 reads as 2. Text that is no number gives 0, the same
// as a missing key. The accessor has to return an integer type, because std::to_string would print
// decimals for a floating one.
#define NUMBER(name, key) \
  Row{key, [](const ApplicationConfig& c) { return std::to_string(c.name()); }, 2.9, "2", "0", "abc", "0"}

TEST_F(ApplicationConfigTest, EveryKeyReadsByItsRule) {
  // Rows written out in full have rules the macros cannot express: `mode` is put in capitals, an
  // empty `serverVersion` reads as unknown, and a missing `lang` reads as the text null. Two keys
  // appear twice to pin a second accepted kind, the boolean true. `actualBundleVersion` has two
  // fallbacks, 1 when missing and 0 for x7. Broken JSON in `relativeGames` gives a value that is
  // not a map instead of throwing.
  const Row rows[] = {
      TEXT(referrer, "ref"),
      TEXT(network, "network"),
      Row{"mode", [](const ApplicationConfig& c) { return c.mode(); }, "qa", "QA", "", 5, "5"},
      TEXT(token, "token"),
      TEXT(resources, "resources"),
      TEXT(apiHost, "apiHost"),
      TEXT(version, "version"),
      TEXT(staticVersion, "staticVersion"),
      Row{"serverVersion", [](const ApplicationConfig& c) { return c.serverVersion(); }, "", "unknown", "unknown", 7,
          "7"},
      FLAG(firstSession, "firstSession"),
      FLAG(isPayedUser, "pu"),
      TEXT(appId, "appId"),
      Row{"lang", [](const ApplicationConfig& c) { return c.serverLang(); }, "de", "de", "null", 3, "3"},
      FLAG(statusOffer, "statusOffer"),
      NUMBER(testAB, "testAB"),
      TEXT(analyticsSecretKey, "analyticsSecretKey"),
      TEXT(analyticsGameKey, "analyticsGameKey"),
      TEXT(internalAnalyticsUrl, "internalAnalyticsUrl"),
      TEXT(adCampaign, "ad_campaign"),
      Row{"fb_source", [](const ApplicationConfig& c) { return b(c.fromAppCenter()); }, "appcenter", "true", "false",
          1, "false"},
      FLAG(autostartLevelFromPreloader, "autostartLevelFromPreloader"),
      Row{"autostartLevelFromPreloader", [](const ApplicationConfig& c) { return b(c.autostartLevelFromPreloader()); },
          true, "true", "false", "1", "false"},
      FLAG(sound, "sound"),
      FLAG(music, "music"),
      FLAG(appInstalled, "appInstalled"),
      ONE(isAdmin, "admin"),
      Row{"admin", [](const ApplicationConfig& c) { return b(c.isAdmin()); }, true, "true", "false", 2, "false"},
      ONE(isEditor, "isEditor"),
      NUMBER(played, "played"),
      TEXT(appName, "appName"),
      FLAG(mobileFlag, "mobile"),
      TEXT(storyUrl, "storyUrl"),
      TEXT(socialId, "socialId"),
      TEXT(userId, "userId"),
      TEXT(supportEmail, "supportEmail"),
      Row{"rateUrl", [](const ApplicationConfig& c) { return c.rateUrl(); }, "r", "r", "", 4, "4"},
      Row{"gameUrl", [](const ApplicationConfig& c) { return c.gameUrl(); }, "g", "g", "", 4, "4"},
      FLAG(isAdVideoEnabled, "advideoBanner"),
      FLAG(isAdPreFailVideoEnabled, "adPreFailVideoBanner"),
      TEXT(billingIconsUrl, "billingIconsUrl"),
      TEXT(communityUrl, "communityUrl"),
      TEXT(helpUrl, "helpUrl"),
      Row{"userCountryCode", [](const ApplicationConfig& c) { return b(c.isSNGCountry()); }, "RU", "true", "false",
          "US", "false"},
      TEXT(allowedSocialNetworks, "allowedSocialNetworks"),
      FLAG(hasAppStore, "adappStoreDownloadBanner"),
      FLAG(hasAmazon, "adamazonDownloadBanner"),
      FLAG(hasGooglePlay, "adgooglePlayDownloadBanner"),
      Row{"relativeGames", [](const ApplicationConfig& c) { return c.relativeGames().isMap() ? "map" : "none"; },
          "{\"a\":{}}", "map", "none", "{broken", "none"},
      FLAG(showPolicyDialog, "showPolicyDialog"),
      NUMBER(policyVersion, "policyVersion"),
      Row{"actualBundleVersion", [](const ApplicationConfig& c) { return std::to_string(c.actualBundleVersion()); },
          "7", "7", "1", "x7", "0"},
      FLAG(forceUpdate, "forceUpdate"),
  };
  for (const Row& row : rows) {
    // Puts the key in failure messages, as all rows share the same three assertions.
    SCOPED_TRACE(row.key);
    // A fixed appType keeps the run type the same for all rows, including the one that sets the
    // `mobile` flag.
    init(Value::map({{"appType", "mobile"}}));
    EXPECT_EQ(row.read(*config()), row.whenMissing) << "missing";
    init(Value::map({{"appType", "mobile"}, {row.key, row.present}}));
    EXPECT_EQ(row.read(*config()), row.whenPresent) << "present";
    // Runs on the instance that still holds the fitting value, so it also shows that a new init
    // replaces the old reading.
    init(Value::map({{"appType", "mobile"}, {row.key, row.wrongKind}}));
    EXPECT_EQ(row.read(*config()), row.whenWrongKind) << "wrong kind";
  }
}

TEST_F(ApplicationConfigTest, RunTypeFromAppTypeOrTheMobileFlag) {
  // An empty appType counts as not given, so the flag decides. With neither, the next init falls
  // back to canvas.
  init(Value::map({{"appType", ""}, {"mobile", true}}));
  EXPECT_TRUE(ApplicationConfig::isMobile());
  init(Value::map({}));
  EXPECT_EQ(vantrel::PlatformInfo::getAppType(), "canvas");
  EXPECT_TRUE(config()->isCanvas());
  try {
    init(Value::map({{"appType", "desktop"}}));
    // Reached only if init did not throw, so an unknown type cannot pass unnoticed.
    FAIL() << "accepted";
  } catch (const foundation::errors::Error& e) {
    // rfind with position 0 matches only at the start, so the message may go on after this prefix.
    EXPECT_EQ(std::string(e.what()).rfind("Unknown app type desktop", 0), 0u) << e.what();
  }
  // The editor flag wins over the platform given in the same map.
  init(Value::map({{"isEditor", 1}, {"socialPlatform", "FB"}}));
  EXPECT_EQ(vantrel::PlatformInfo::getSocialPlatform(), "EDITOR");
}

TEST_F(ApplicationConfigTest, SocialNetworksAllowedByTheirCodes) {
  init(Value::map({{"allowedSocialNetworks", "OK"}}));
  EXPECT_TRUE(config()->isSocialNetworkAllowed("OK"));
  EXPECT_FALSE(config()->isSocialNetworkAllowed("FB"));
  EXPECT_FALSE(config()->isSocialNetworkFacebookAllowedOnly());
  // A missing list allows FB, whereas the list above shuts it out by naming only OK.
  init(Value::map({}));
  EXPECT_TRUE(config()->isSocialNetworkAllowed("FB"));
  EXPECT_TRUE(config()->isSocialNetworkFacebookAllowedOnly());
}

TEST_F(ApplicationConfigTest, VersionedResourceAddresses) {
  init(Value::map({{"resources", "https://r/"}, {"version", "v9"}, {"staticVersion", "s3"}}));
  // A file with its own entry uses it, so a/b.zip gets 17, while c.zip has none and falls back to
  // `version`, v9. The versions JSON uses `staticVersion` instead.
  config()->versionsFactory().setVersions({{"a/b.zip", "17"}});
  EXPECT_EQ(config()->getFullPath("a/b.zip"), "https://r/a/b.zip?v=17");
  EXPECT_EQ(config()->getFullPath("c.zip"), "https://r/c.zip?v=v9");
  EXPECT_EQ(config()->getFullPathVersionsJson("static_files.json"), "https://r/static_files.json?v=s3");
  // Passing true replaces v9 with a generated number. The + 3 below skips the three characters of
  // ?v= so that std::stod sees only that number.
  const std::string fresh = config()->getFullPath("c.zip", true);
  EXPECT_EQ(fresh.rfind("https://r/c.zip?v=", 0), 0u);
  EXPECT_GT(std::stod(fresh.substr(fresh.find("?v=") + 3)), 1.6e12);
}

TEST_F(ApplicationConfigTest, UpdateLogsTheChangeButNeverASecret) {
  std::vector<std::string> lines;
  Cc::setEchoToStderr(false);
  config()->updateParameterValue("lang", "fr");  // before init: refused
  EXPECT_TRUE(config()->getParameter("lang").isNone());
  init(Value::map({{"lang", "en"}, {"token", "SECRET-T"}, {"mrgsKey", "SECRET-M"}}));
  // Capture starts before the echo is switched on and is read after it is off, so the log holds
  // the output of these updates alone.
  testing::internal::CaptureStderr();
  Cc::setEchoToStderr(true);
  config()->updateParameterValue("lang", "fr");
  for (const char* key : {"token", "analyticsSecretKey", "analyticsGameKey", "analyticsAmplitude", "mrgsKey"})
    config()->updateParameterValue(key, "SECRET-NEW");
  Cc::setEchoToStderr(false);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("ApplicationConfig : changing `lang` 'en' => 'fr'"), std::string::npos) << log;
  EXPECT_NE(log.find("`token`"), std::string::npos);
  // The old and new values both contain SECRET, so one search covers either side of the change.
  // The key name itself is still logged.
  EXPECT_EQ(log.find("SECRET"), std::string::npos) << log;
  EXPECT_EQ(config()->serverLang(), "fr");
  // Only the log hides the value; the update is stored in full.
  EXPECT_EQ(*config()->token(), "SECRET-NEW");
}

TEST_F(ApplicationConfigTest, ARestartStartsEmpty) {
  init(Value::map({{"testAB", 3}}));
  // The 3 set above must vanish with the instance: the new one reads 0 without any init.
  vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
  EXPECT_EQ(ApplicationConfig::getInstance()->testAB(), 0);
}

}  // namespace
