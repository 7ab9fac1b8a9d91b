/*
 * Declares the application's start configuration: fixed key names, typed getters over one stored
 * map, and the run type derived from it. The getters hold no state of their own; they read the map
 * at each call through private readers for text, flags and numbers, so an updated parameter shows
 * at once. The run type is different: init works it out once, and later changes to the map do not
 * move it. Part of the platform state is static and is therefore not tied to the instance.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Value.h"
#include "vantrel/VersionsFactory.h"
#include "vantrel/domain/ISingleton.h"

namespace vantrel {

// The start configuration: one string-keyed map read through fixed keys,
// each with its own reading rule and its value when missing.
class ApplicationConfig : public domain::ISingleton {
 public:
  // The names must match the keys of the incoming map letter for letter. Several differ from their
  // constants, so look up by constant and not by a guessed text.
  static constexpr const char* REFERRER = "ref";
  static constexpr const char* NETWORK = "network";
  static constexpr const char* MODE = "mode";
  // One of the keys whose old and new values are masked when a change is logged.
  static constexpr const char* TOKEN = "token";
  static constexpr const char* RESOURCES = "resources";
  static constexpr const char* API_HOST = "apiHost";
  static constexpr const char* VERSION = "version";
  static constexpr const char* STATIC_VERSION = "staticVersion";
  static constexpr const char* SERVER_VERSION = "serverVersion";
  static constexpr const char* FIRST_SESSION = "firstSession";
  static constexpr const char* PAYED_USER = "pu";
  static constexpr const char* APP_ID = "appId";
  static constexpr const char* LANG = "lang";
  static constexpr const char* STATUS_OFFER = "statusOffer";
  // Read as a number and written by adminSetTestAB, which does not log the change.
  static constexpr const char* TEST_AB = "testAB";
  static constexpr const char* ANALYTICS_SECRET_KEY = "analyticsSecretKey";
  static constexpr const char* ANALYTICS_GAME_KEY = "analyticsGameKey";
  static constexpr const char* INTERNAL_ANALYTICS_URL = "internalAnalyticsUrl";
  static constexpr const char* AD_CAMPAIGN = "ad_campaign";
  static constexpr const char* FB_SOURCE = "fb_source";
  static constexpr const char* AUTOSTART_FROM_PRELOADER = "autostartLevelFromPreloader";
  static constexpr const char* SOUND = "sound";
  static constexpr const char* MUSIC = "music";
  static constexpr const char* APP_INSTALLED = "appInstalled";
  static constexpr const char* ADMIN = "admin";
  static constexpr const char* IS_EDITOR = "isEditor";
  static constexpr const char* PLAYED = "played";
  static constexpr const char* APP_NAME = "appName";
  // Counts for the run type only when APP_TYPE holds no usable text.
  static constexpr const char* MOBILE = "mobile";
  static constexpr const char* APP_TYPE = "appType";
  static constexpr const char* OG_STORY_URL = "storyUrl";
  static constexpr const char* SOCIAL_ID = "socialId";
  static constexpr const char* USER_ID = "userId";
  static constexpr const char* SUPPORT_EMAIL = "supportEmail";
  static constexpr const char* RATE_URL = "rateUrl";
  static constexpr const char* GAME_URL = "gameUrl";
  static constexpr const char* AD_VIDEO_BANNER = "advideoBanner";
  static constexpr const char* AD_PREFAIL_VIDEO_BANNER = "adPreFailVideoBanner";
  static constexpr const char* BILLING_ICONS_URL = "billingIconsUrl";
  static constexpr const char* COMMUNITY_URL = "communityUrl";
  static constexpr const char* HELP_URL = "helpUrl";
  static constexpr const char* USER_COUNTRY_CODE = "userCountryCode";
  static constexpr const char* ALLOWED_SOCIAL_NETWORKS = "allowedSocialNetworks";
  // This key and the next two are separate flags; any one of them being true makes
  // hasMobileVersion() true.
  static constexpr const char* HAS_APP_STORE = "adappStoreDownloadBanner";
  static constexpr const char* HAS_AMAZON = "adamazonDownloadBanner";
  static constexpr const char* HAS_GOOGLE_PLAY = "adgooglePlayDownloadBanner";
  // May hold a map or a JSON text; relativeGames() accepts both.
  static constexpr const char* RELATIVE_GAMES = "relativeGames";
  static constexpr const char* SHOW_POLICY = "showPolicyDialog";
  static constexpr const char* POLICY_VERSION = "policyVersion";
  static constexpr const char* ACTUAL_BUNDLE_VERSION = "actualBundleVersion";
  static constexpr const char* FORCE_UPDATE = "forceUpdate";

  // Creates and registers the instance on the first call. The pointer does not own it, so fetch it
  // again after destroy() and do not keep the old one.
  static ApplicationConfig* getInstance();
  // Drops the instance; the next getInstance starts empty.
  void destroy() override;

  // Takes the map as the whole configuration; sets the social platform and
  // the run type from it (a run type other than the three throws).
  void init(const foundation::Value& parameters);
  // Gives the same map as parameters(). It is not a map until init or adminSetTestAB has run.
  const foundation::Value& config() const { return _parameters; }
  const foundation::Value& parameters() const { return _parameters; }
  // The raw value; none when missing.
  const foundation::Value& getParameter(const std::string& name) const;
  // False for a missing key, so a flag that should be on by default needs its own check for
  // presence.
  bool getBoolParameter(const std::string& name) const;
  // Needs a map: before init it logs an error and changes nothing. Afterwards it adds or replaces
  // the key and logs the change.
  void updateParameterValue(const std::string& name, const foundation::Value& value);
  void adminSetTestAB(std::int32_t group);
  void disableLiderboardRawardForAdmins();
  // With noCache the current time replaces the version, and neither the versions list nor the
  // configured version is used.
  std::string getFullPath(const std::string& relativePath, bool noCache = false) const;
  std::string getFullPathVersionsJson(const std::string& relativePath) const;
  // A mutable reference: versions listed through it take effect in the next getFullPath call. init
  // does not touch this list.
  VersionsFactory& versionsFactory() { return _versions; }

  std::optional<std::string> network() const { return text(NETWORK); }
  // Always in upper case, and empty when missing; compare with upper-case names.
  std::string mode() const;
  // Returns the value unmasked; the masking covers the log line of updateParameterValue, so
  // callers should not print it.
  std::optional<std::string> token() const { return text(TOKEN); }
  std::optional<std::string> resources() const { return text(RESOURCES); }
  std::optional<std::string> apiHost() const { return text(API_HOST); }
  std::optional<std::string> version() const { return text(VERSION); }
  std::optional<std::string> staticVersion() const { return text(STATIC_VERSION); }
  std::string serverVersion() const;
  // Like the other flags read this way, it needs the word "true" in the map; a numeric 1 gives
  // false.
  bool firstSession() const { return getBoolParameter(FIRST_SESSION); }
  bool isPayedUser() const { return getBoolParameter(PAYED_USER); }
  std::optional<std::string> appId() const { return text(APP_ID); }
  bool statusOffer() const { return getBoolParameter(STATUS_OFFER); }
  std::optional<std::string> analyticsSecretKey() const { return text(ANALYTICS_SECRET_KEY); }
  std::optional<std::string> analyticsGameKey() const { return text(ANALYTICS_GAME_KEY); }
  std::optional<std::string> internalAnalyticsUrl() const { return text(INTERNAL_ANALYTICS_URL); }
  std::optional<std::string> adCampaign() const { return text(AD_CAMPAIGN); }
  bool autostartLevelFromPreloader() const { return getBoolParameter(AUTOSTART_FROM_PRELOADER); }
  bool sound() const { return getBoolParameter(SOUND); }
  bool music() const { return getBoolParameter(MUSIC); }
  bool appInstalled() const { return getBoolParameter(APP_INSTALLED); }
  // Stricter about texts than the other flags: a bool true or the number 1 is needed, and the text
  // "true" does not make an admin.
  bool isAdmin() const { return one(ADMIN); }
  // When true, init sets the social platform to "EDITOR" whatever the map says.
  bool isEditor() const { return one(IS_EDITOR); }
  // 0 when missing, so an absent value and a real zero look the same.
  std::int32_t played() const { return number(PLAYED); }
  std::optional<std::string> appName() const { return text(APP_NAME); }
  // The raw flag from the map. isMobile() asks PlatformInfo instead, and the two differ when an
  // app type is given: "canvas" with this flag true still runs as canvas.
  bool mobileFlag() const { return getBoolParameter(MOBILE); }
  // The configured text, which may be missing; applicationType() gives the run type that init
  // settled on.
  std::optional<std::string> appType() const { return text(APP_TYPE); }
  std::optional<std::string> storyUrl() const { return text(OG_STORY_URL); }
  std::optional<std::string> socialId() const { return text(SOCIAL_ID); }
  std::optional<std::string> userId() const { return text(USER_ID); }
  std::optional<std::string> supportEmail() const { return text(SUPPORT_EMAIL); }
  std::optional<std::string> billingIconsUrl() const { return text(BILLING_ICONS_URL); }
  std::optional<std::string> communityUrl() const { return text(COMMUNITY_URL); }
  std::optional<std::string> helpUrl() const { return text(HELP_URL); }
  std::optional<std::string> allowedSocialNetworks() const { return text(ALLOWED_SOCIAL_NETWORKS); }
  bool hasAppStore() const { return getBoolParameter(HAS_APP_STORE); }
  bool hasAmazon() const { return getBoolParameter(HAS_AMAZON); }
  bool hasGooglePlay() const { return getBoolParameter(HAS_GOOGLE_PLAY); }
  bool forceUpdate() const { return getBoolParameter(FORCE_UPDATE); }
  std::optional<std::string> referrer() const { return text(REFERRER); }
  // 0 both for group 0 and for no group at all.
  std::int32_t testAB() const { return number(TEST_AB); }
  // Console and tests: the A/B group.
  void testAB(std::int32_t value) { adminSetTestAB(value); }
  bool isAdVideoEnabled() const { return getBoolParameter(AD_VIDEO_BANNER); }
  bool isAdPreFailVideoEnabled() const { return getBoolParameter(AD_PREFAIL_VIDEO_BANNER); }
  bool showPolicyDialog() const { return getBoolParameter(SHOW_POLICY); }
  std::int32_t policyVersion() const { return number(POLICY_VERSION); }
  // A missing value compares unequal, so it gives false; the match is exact, letter case included.
  bool fromAppCenter() const { return text(FB_SOURCE) == "appcenter"; }
  bool isSNGCountry() const;
  bool hasMobileVersion() const { return hasAppStore() || hasAmazon() || hasGooglePlay(); }
  // 1 when missing, 0 when not a number.
  std::int32_t actualBundleVersion() const;
  // Missing gives the text "null", not an empty one, so testing for empty does not detect it.
  std::string serverLang() const;
  // Changes the language and keeps it for the next start's login.
  void serverLang(const std::string& lang);
  // Ignored when there is no map yet. Setting an empty text makes isSyncedWithFB() false again.
  void socialId(const std::string& value);
  // False for a missing or empty user id.
  bool isRealUserId() const;
  bool isSyncedWithFB() const;
  bool isSocialNetworkAllowed(const std::string& network) const;
  // True for exactly "FB" and also when no list is given, where isSocialNetworkAllowed accepts
  // other networks too.
  bool isSocialNetworkFacebookAllowedOnly() const;
  static bool canChangeLanguage() { return true; }
  // A configured address wins; otherwise the platform's store page, or empty for a platform
  // without one.
  std::string rateUrl() const;
  // Falls back to rateUrl() when missing or empty.
  std::string gameUrl() const;
  // A map, or a text holding one; none otherwise (bad JSON is logged).
  foundation::Value relativeGames() const;

  // The run type is "mobile" / "canvas" / "mobileCanvas".
  static bool isMobile();
  // Exact match: a "mobileCanvas" run is not a canvas run here.
  bool isCanvas() const { return _applicationType == "canvas"; }
  // Both halves are static: one asks PlatformInfo, the other the shared flag. Neither looks at
  // _applicationType.
  static bool isMobileOrMobileCanvas() { return isMobile() || isMobileCanvas(); }
  // The run type as last set by init ("desktop" before any); tests may set it.
  const std::string& applicationType() const { return _applicationType; }
  // Changes isCanvas() and the getter only. isMobile() and isMobileCanvas() keep their answers, so
  // a test that needs them must set PlatformInfo and the flag as well.
  void applicationType(std::string value) { _applicationType = std::move(value); }
  static bool isMobileCanvas() { return mobileCanvas(); }
  // init overwrites this with whether the run type is "mobileCanvas".
  static void setMobileCanvas(bool value) { mobileCanvas() = value; }

  // Keys whose values never reach a log.
  static bool isSecretKey(const std::string& name);

 private:
  // Private, so getInstance stays the only way to make one.
  ApplicationConfig() = default;

  std::optional<std::string> text(const char* key) const;
  bool one(const char* key) const;
  std::int32_t number(const char* key) const;

  // Lives outside the instance, so the flag survives destroy() and a new instance starts with the
  // old value until init runs.
  static bool& mobileCanvas() {
    static bool value = false;
    return value;
  }

  // Being a map doubles as the sign that the configuration is ready; the writers test isMap() for
  // it.
  foundation::Value _parameters;
  VersionsFactory _versions;
  // Matches none of the run types init accepts, so isCanvas() is false before init.
  std::string _applicationType = "desktop";
};

}  // namespace vantrel
