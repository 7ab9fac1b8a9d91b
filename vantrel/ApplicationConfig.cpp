/*
 * Keeps the start configuration as one map and answers questions about it through a few shared
 * readers that differ in how strictly they take a value. init comes first: it replaces the map and
 * passes the social platform and run type on to PlatformInfo, which later platform checks read.
 * Until then reads give their missing-value results, and writes to the map are dropped, except for
 * the A/B group, which creates a map. The single instance is made on demand and can be dropped and
 * made again.
 */
#include "vantrel/ApplicationConfig.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <memory>

#include "foundation/Cc.h"
#include "foundation/misc/JsonCodec.h"
#include "foundation/utils/CountyHelper.h"
#include "host/system/Clock.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/domain/LocalData.h"
#include "vantrel/domain/SingletonManager.h"

namespace vantrel {

namespace {

// A function-local static, so it is built on first use whatever the order of static
// initialisation.
std::shared_ptr<ApplicationConfig>& instance() {
  static std::shared_ptr<ApplicationConfig> value;
  return value;
}

// The lambda takes unsigned char because std::tolower is undefined for negative char values, which
// bytes above 127 can be.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Lets getParameter return a reference even when there is no map to point into.
const foundation::Value& none() {
  static const foundation::Value value;
  return value;
}

// Store pages of the platforms that have one.
constexpr const char* RATE_URL_FB = "https://www.facebook.com/games/";
constexpr const char* RATE_URL_GP = "https://play.google.com/store/apps/";
constexpr const char* RATE_URL_APPSTORE = "https://apps.apple.com/app/";

}  // namespace

ApplicationConfig* ApplicationConfig::getInstance() {
  auto& current = instance();
  if (!current) {
    // Stored before it is registered, so a getInstance call made during registration finds this
    // object and does not create a second one.
    current.reset(new ApplicationConfig());
    domain::SingletonManager::getInstance()->addSingleton(current);
  }
  return current.get();
}

void ApplicationConfig::destroy() {
  // Only the current instance clears the slot; a stale one leaves its successor alone. The reset
  // may delete this object, so nothing may touch a member after it.
  if (instance().get() == this) instance().reset();
}

void ApplicationConfig::init(const foundation::Value& parameters) {
  // Anything but a map becomes an empty map, which also marks the configuration as inited. This
  // must come before isEditor() and mobileFlag(), which read the new map.
  _parameters = parameters.isMap() ? parameters : foundation::Value::map();
  PlatformInfo::setSocialPlatform(isEditor() ? std::string("EDITOR") : _parameters["socialPlatform"].toString());
  const foundation::Value& appType = _parameters[APP_TYPE];
  std::string runType;
  // A non-empty text under APP_TYPE wins; otherwise the mobile flag decides. With no app type and
  // mobile set to "TRUE" the run type is "mobile"; with neither it is "canvas".
  if (appType.isString() && !appType.asString().empty())
    runType = appType.asString();
  else
    runType = mobileFlag() ? "mobile" : "canvas";
  // Goes before the two assignments below: when it throws on an unknown run type, the stored type
  // and the mobile-canvas flag keep their former values.
  PlatformInfo::setGameRunType(runType);
  _applicationType = runType;
  setMobileCanvas(runType == "mobileCanvas");
}

const foundation::Value& ApplicationConfig::getParameter(const std::string& name) const {
  if (!_parameters.isMap()) return none();
  return _parameters[name];
}

// True only for the word "true" in any letter case; a 1 or "1" reads as false.
bool ApplicationConfig::getBoolParameter(const std::string& name) const {
  const foundation::Value& value = getParameter(name);
  if (value.isNone()) return false;
  return lower(value.toString()) == "true";
}

// Missing gives nullopt, but an empty text is still a value. Callers that treat both alike use
// value_or("") and then test for empty.
std::optional<std::string> ApplicationConfig::text(const char* key) const {
  const foundation::Value& value = getParameter(key);
  if (value.isNone()) return std::nullopt;
  return value.toString();
}

// Takes a real bool or the number 1. Texts such as "true" or "1" give false, unlike in
// getBoolParameter.
bool ApplicationConfig::one(const char* key) const {
  const foundation::Value& value = getParameter(key);
  if (value.isBool()) return value.asBool();
  return value.isNumber() && value.asNumber() == 1;
}

// Missing values, bools and maps give 0; numbers and texts go through toInt.
std::int32_t ApplicationConfig::number(const char* key) const {
  const foundation::Value& value = getParameter(key);
  if (!value.isNumber() && !value.isString()) return 0;
  return value.toInt();
}

bool ApplicationConfig::isSecretKey(const std::string& name) {
  return name == TOKEN || name == ANALYTICS_SECRET_KEY || name == ANALYTICS_GAME_KEY || name == "analyticsAmplitude" ||
         name == "mrgsKey";
}

void ApplicationConfig::updateParameterValue(const std::string& name, const foundation::Value& value) {
  if (!_parameters.isMap()) {
    Cc::error("ApplicationConfig : error! config haven't been inited yet");
    return;
  }
  // Session tokens and service keys stay out of the log.
  const bool secret = isSecretKey(name);
  // The old value has to be turned into text before set() replaces it.
  const std::string before = secret ? "(...)" : _parameters[name].toString();
  const std::string after = secret ? "(...)" : value.toString();
  Cc::warn("ApplicationConfig : changing `" + name + "` '" + before + "' => '" + after + "'");
  _parameters.set(name, value);
}

void ApplicationConfig::adminSetTestAB(std::int32_t group) {
  // Works without init, but a later init replaces the whole map and this group with it.
  if (!_parameters.isMap()) _parameters = foundation::Value::map();
  _parameters.set(TEST_AB, group);
}

void ApplicationConfig::disableLiderboardRawardForAdmins() {
  if (!isAdmin()) return;
  domain::LocalData* data = domain::LocalData::getInstance();
  // Written once: a value already stored under this key is kept.
  if (data && !data->has("leaderboard_reward_disabled")) data->setString("leaderboard_reward_disabled", "disabled");
}

// Joins the parts with no separator, so the resources value must bring its own slash: "res/" and
// "a.png" with version "7" give "res/a.png?v=7".
std::string ApplicationConfig::getFullPath(const std::string& relativePath, bool noCache) const {
  std::string version;
  if (noCache) {
    char buf[64];
    // The current time serves as the version, so the address differs from one call to a later one.
    std::snprintf(buf, sizeof buf, "%.3f", host::system::Clock::wallMs());
    version = buf;
  } else {
    // The file's own listed version goes first, then the configured one, then an empty text. The
    // method needs this-> because the local string hides its name.
    version = _versions.listed(relativePath).value_or(this->version().value_or(""));
  }
  return resources().value_or("") + relativePath + "?v=" + version;
}

// Uses the static version and does not look into the versions list.
std::string ApplicationConfig::getFullPathVersionsJson(const std::string& relativePath) const {
  return resources().value_or("") + relativePath + "?v=" + staticVersion().value_or("");
}

std::string ApplicationConfig::mode() const {
  std::string value = text(MODE).value_or("");
  std::transform(value.begin(), value.end(), value.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return value;
}

std::string ApplicationConfig::serverVersion() const {
  std::string value = text(SERVER_VERSION).value_or("");
  // Missing and empty both read as "unknown".
  return value.empty() ? "unknown" : value;
}

bool ApplicationConfig::isSNGCountry() const {
  return utils::CountyHelper::isSNGCountry(text(USER_COUNTRY_CODE).value_or(""));
}

std::int32_t ApplicationConfig::actualBundleVersion() const {
  const foundation::Value& value = getParameter(ACTUAL_BUNDLE_VERSION);
  if (value.isNone()) return 1;
  return value.toInt(0);
}

std::string ApplicationConfig::serverLang() const { return text(LANG).value_or("null"); }

void ApplicationConfig::serverLang(const std::string& lang) {
  updateParameterValue(LANG, lang);
  // The preference is written even when the map is not there yet and the call above only logged an
  // error.
  if (domain::LocalData* prefs = domain::LocalData::getInstance()) prefs->setString("language", lang);
}

void ApplicationConfig::socialId(const std::string& value) {
  // Without a map the value is dropped silently, and a change is not logged.
  if (_parameters.isMap()) _parameters.set(SOCIAL_ID, value);
}

// Any non-empty text counts, "0" included.
bool ApplicationConfig::isRealUserId() const { return !text(USER_ID).value_or("").empty(); }

bool ApplicationConfig::isSyncedWithFB() const { return !text(SOCIAL_ID).value_or("").empty(); }

bool ApplicationConfig::isSocialNetworkAllowed(const std::string& network) const {
  const std::string allowed = allowedSocialNetworks().value_or("");
  // An empty list allows every network. Otherwise this is a substring search: "FB" is found in
  // "FB,GP".
  return allowed.empty() || allowed.find(network) != std::string::npos;
}

bool ApplicationConfig::isSocialNetworkFacebookAllowedOnly() const {
  const std::string allowed = allowedSocialNetworks().value_or("");
  // An empty list counts as true here as well; "FB,GP" gives false.
  return allowed.empty() || allowed == "FB";
}

std::string ApplicationConfig::rateUrl() const {
  const std::string given = text(RATE_URL).value_or("");
  if (!given.empty()) return given;
  const std::string& platform = PlatformInfo::getSocialPlatform();
  if (platform == "FB") return RATE_URL_FB;
  if (platform == "GP") return RATE_URL_GP;
  if (platform == "APPSTORE") return RATE_URL_APPSTORE;
  // Other platforms get the empty text, which gameUrl can then return too.
  return given;
}

std::string ApplicationConfig::gameUrl() const {
  const std::string given = text(GAME_URL).value_or("");
  return given.empty() ? rateUrl() : given;
}

foundation::Value ApplicationConfig::relativeGames() const {
  const foundation::Value& games = getParameter(RELATIVE_GAMES);
  if (games.isMap()) return games;
  if (!games.isString()) return foundation::Value();
  try {
    foundation::Value decoded = misc::JsonCodec::jsonDecode(games.asString());
    // Read right after the decode, since it tells about the last one. Valid JSON that is not a
    // map, such as "[1]", ends at the error below, as does a decode that throws.
    if (decoded.isMap() && misc::JsonCodec::lastDecodeSuccessful()) return decoded;
  } catch (const std::exception&) {
  }
  Cc::error("Invalid relative games JSON => \"" + games.asString() + "\"");
  return foundation::Value();
}

bool ApplicationConfig::isMobile() { return PlatformInfo::getAppType() == "mobile"; }

}  // namespace vantrel
