#pragma once
#include <functional>
#include <optional>
#include <string>

namespace host::system {

// Facts about the device, read from the system, and the device services
// this machine lacks (the advertising id), simulated and set by tests.
class DeviceInfo {
 public:
  DeviceInfo() = delete;

  // The engine's platform codes.
  static constexpr int PLATFORM_LINUX = 13;
  static constexpr int PLATFORM_IOS = 8;
  static constexpr int PLATFORM_ANDROID = 11;

  static int platform();
  // The system's name and release ("Linux 6.1.0").
  static std::string version();
  // The machine's product name, else its architecture.
  static std::string deviceModel();

  // The cached advertising id; none until asked for and answered.
  static std::optional<std::string> advertisingId();
  // Answers at once with the simulated id (none by default).
  static void requestAdvertisingId(const std::function<void(std::optional<std::string>)>& done);
  // Tests: the id the next request answers and the platform code reported.
  static void simulateAdvertisingId(std::optional<std::string> id);
  static void simulatePlatform(std::optional<int> code);
};

}  // namespace host::system
