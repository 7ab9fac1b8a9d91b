#pragma once
#include <cstdint>

namespace vantrel {

// The start configuration. So far only the player's A/B test group.
class ApplicationConfig {
 public:
  static ApplicationConfig* getInstance();

  // 0 is the default group.
  std::int32_t testAB() const { return _testAB; }
  void testAB(std::int32_t value) { _testAB = value; }

 private:
  ApplicationConfig() = default;

  std::int32_t _testAB = 0;
};

}  // namespace vantrel
