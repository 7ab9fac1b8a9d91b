#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/core/controllers/platform/activation/BasePlatformActivationChecker.h"

namespace vantrel::game {
class LevelCounter;
}

namespace vantrel::game::core::controllers::platform::activation {

// Due when enough moves of both sides were made since the platform last
// moved; forward and backward moves keep their own period lists and counters.
class PeriodicalActivationChecker : public BasePlatformActivationChecker {
 public:
  static constexpr const char* PERIOD = "platform_period";
  static constexpr const char* MOVED = "platform_moved";
  static constexpr const char* MOVED_BACK = "platform_moved_back";

  PeriodicalActivationChecker();
  ~PeriodicalActivationChecker() override;

  // A back-and-forth object needs two path positions; one with fewer is
  // logged here and never goes backward.
  void addPlatforms(Platform* platform) override;
  bool check(Platform* platform) override;
  void moved(Platform* platform) override;
  virtual bool isBackward(Platform* platform);
  virtual int getPeriod(Platform* platform, std::string_view counterName, const std::vector<int>& periods);

 protected:
  INJECT_DECLARE();

  LevelCounter* _counter = nullptr;
};

}  // namespace vantrel::game::core::controllers::platform::activation
