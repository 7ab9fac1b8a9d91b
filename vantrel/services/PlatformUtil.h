#pragma once
#include <optional>
#include <string>

namespace vantrel::services {

// The host's platform facts and folders.
class PlatformUtil {
 public:
  PlatformUtil() = delete;

  // The application's internal files folder, absolute.
  static std::string internalPersistentDataPath();
  // The engine's standard data folder, where older versions saved.
  static std::string standardPersistentDataPath();
  static void requestAdvertisingIdentifier();
  static std::optional<std::string> advertisingIdentifier();
  // 11 Android, 8 iOS; other codes for other hosts.
  static int platform();
  static std::string version();
  static std::string deviceModel();
};

}  // namespace vantrel::services
