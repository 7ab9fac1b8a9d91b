/*
 * Gathers platform facts and a few process-wide codes behind static calls. Device facts are asked
 * of the host services on each call and are not cached here. The game code, social platform and
 * run type live in function-local statics that the getters and setters share, with no locking.
 */
#include "vantrel/PlatformInfo.h"

#include <utility>

#include "foundation/errors/Error.h"
#include "host/system/SystemMemory.h"
#include "vantrel/services/PlatformUtil.h"

namespace vantrel {

// Built on first use, so it can be called even while other static objects are being initialised.
std::string& PlatformInfo::socialPlatform() {
  static std::string value;
  return value;
}

std::string& PlatformInfo::appType() {
  static std::string value;
  return value;
}

std::string PlatformInfo::getRuntimePlatform() {
  switch (services::PlatformUtil::platform()) {
    case 11: return "ANDROID";
    case 8: return "IOS";
    default: return "UNKNOWN";
  }
}

std::string PlatformInfo::getVersion() { return services::PlatformUtil::version(); }

std::string PlatformInfo::getDeviceModel() { return services::PlatformUtil::deviceModel(); }

int PlatformInfo::getSystemMemorySize() { return host::system::SystemMemory::megabytes(); }

std::string PlatformInfo::getAdvertisingIdentifier() {
  // A missing id becomes an empty string, so callers cannot tell the two apart.
  return services::PlatformUtil::advertisingIdentifier().value_or(std::string());
}

namespace {
std::string& gameCode() {
  static std::string value = "UNKNOWN";
  return value;
}
}  // namespace

const std::string& PlatformInfo::getGame() { return gameCode(); }

void PlatformInfo::setGame(std::string value) { gameCode() = std::move(value); }

const std::string& PlatformInfo::getSocialPlatform() { return socialPlatform(); }

void PlatformInfo::setSocialPlatform(std::string value) { socialPlatform() = std::move(value); }

const std::string& PlatformInfo::getAppType() { return appType(); }

void PlatformInfo::setGameRunType(const std::string& type) {
  appType() = type;
  // The match is exact, case included: "mobileCanvas" passes, "MobileCanvas" throws.
  if (type != "canvas" && type != "mobile" && type != "mobileCanvas")
    throw foundation::errors::Error("Unknown app type " + type);
}

}  // namespace vantrel
