#pragma once
#include <string>

namespace vantrel {

// Facts about the platform the game runs on, and the two codes set at
// start: the social platform and the application run type.
class PlatformInfo {
 public:
  PlatformInfo() = delete;

  static std::string getOs() { return getRuntimePlatform(); }
  // "ANDROID", "IOS" or "UNKNOWN".
  static std::string getRuntimePlatform();
  static std::string getVersion();
  static std::string getDeviceModel();
  // The device's memory in MB; 0 when the device gives none.
  static int getSystemMemorySize();
  // Empty until the advertising id is known.
  static std::string getAdvertisingIdentifier();
  // "EDITOR" in the level editor; empty until set.
  static const std::string& getSocialPlatform();
  static void setSocialPlatform(std::string value);
  static const std::string& getAppType();
  // "canvas", "mobile" or "mobileCanvas"; any other is stored, then refused.
  static void setGameRunType(const std::string& type);
  // The title's game code; "UNKNOWN" until the title's application sets it.
  static const std::string& getGame();
  static void setGame(std::string value);

 private:
  static std::string& socialPlatform();
  static std::string& appType();
};

}  // namespace vantrel
