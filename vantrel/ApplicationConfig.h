#pragma once
#include <cstdint>
#include <string>

namespace vantrel {

// The start configuration: the player's A/B test group and the application
// type.
class ApplicationConfig {
 public:
  static ApplicationConfig* getInstance();

  // 0 is the default group.
  std::int32_t testAB() const { return _testAB; }
  void testAB(std::int32_t value) { _testAB = value; }

  // "desktop" here; the browser build says "canvas".
  const std::string& applicationType() const { return _applicationType; }
  void applicationType(std::string value) { _applicationType = std::move(value); }
  bool isCanvas() const { return _applicationType == "canvas"; }
  // The browser build on a phone; never on this platform unless a test says so.
  static bool isMobileCanvas() { return mobileCanvas(); }
  static void setMobileCanvas(bool value) { mobileCanvas() = value; }

 private:
  ApplicationConfig() = default;

  static bool& mobileCanvas() {
    static bool value = false;
    return value;
  }

  std::int32_t _testAB = 0;
  std::string _applicationType = "desktop";
};

}  // namespace vantrel
