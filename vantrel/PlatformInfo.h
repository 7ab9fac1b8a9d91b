#pragma once
#include <string>

namespace vantrel {

// Facts about the platform the game runs on, set once at start.
class PlatformInfo {
 public:
  PlatformInfo() = delete;

  // "EDITOR" in the level editor; empty until set.
  static const std::string& getSocialPlatform();
  static void setSocialPlatform(std::string value);
  // The device's memory in MB; 0 when the device gives none.
  static int getSystemMemorySize();

 private:
  static std::string& socialPlatform();
};

}  // namespace vantrel
