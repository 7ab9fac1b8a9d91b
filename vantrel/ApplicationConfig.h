#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Value.h"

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

  // Keeps the start parameters; sets the social platform and the run type
  // from them.
  void init(const foundation::Value& parameters);
  const foundation::Value& parameters() const { return _parameters; }
  // The run type is "mobile".
  static bool isMobile();
  bool isAdVideoEnabled() const { return _parameters["advideoBanner"].toBool(); }
  bool isAdPreFailVideoEnabled() const { return _parameters["adPreFailVideoBanner"].toBool(); }
  // The start configuration names a user ("userId").
  bool isRealUserId() const;
  std::int32_t policyVersion() const { return _parameters["policyVersion"].toInt(); }
  bool showPolicyDialog() const { return _parameters["showPolicyDialog"].toBool(); }
  std::optional<std::string> referrer() const;
  // "relativeGames" as a map (a text holding JSON is decoded); none otherwise.
  foundation::Value relativeGames() const;

 private:
  ApplicationConfig() = default;

  static bool& mobileCanvas() {
    static bool value = false;
    return value;
  }

  std::int32_t _testAB = 0;
  foundation::Value _parameters = foundation::Value::map();
  std::string _applicationType = "desktop";
};

}  // namespace vantrel
