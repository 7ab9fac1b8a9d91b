#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/core/controllers/swapblock/activation/SwapblockBaseActivationChecker.h"

namespace vantrel::game {
class LevelCounter;
}

namespace vantrel::game::core::controllers::swapblock::activation {

// Due when enough moves of both sides were made since the swap block last
// moved; forward and backward moves keep their own period lists and counters.
class SwapblockPeriodicalActivationChecker : public SwapblockBaseActivationChecker {
 public:
  static constexpr const char* PERIOD = "swapblock_period";
  static constexpr const char* MOVED = "swapblock_moved";
  static constexpr const char* MOVED_BACK = "swapblock_moved_back";

  SwapblockPeriodicalActivationChecker();
  ~SwapblockPeriodicalActivationChecker() override;

  // A back-and-forth object needs two path positions; one with fewer is
  // logged here and never goes backward.
  void add(Swapblock* swapblock) override;
  // The texts of the block's counter names, made at set-up for every block:
  // one that never travels is still written while off the active area.
  static void internNames(const Swapblock& swapblock);
  bool check(Swapblock* swapblock) override;
  void moved(Swapblock* swapblock) override;
  virtual bool isBackward(Swapblock* swapblock);
  virtual int getPeriod(Swapblock* swapblock, std::string_view counterName, const std::vector<int>& periods);

 protected:
  INJECT_DECLARE();

  LevelCounter* _counter = nullptr;
};

}  // namespace vantrel::game::core::controllers::swapblock::activation
