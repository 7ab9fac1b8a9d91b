#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/configurations/IGameConstants.h"

namespace vantrel::dataSourcesObjs {
class StartBoosterDataSource;
}

namespace pollek::configurations {

// The title's game constants: the debug console's stone lists, the default
// start boosters, the per-kind stone timings (written into the engine's
// stone kinds by the constructor) and a few switches.
class PollekGameConstants : public vantrel::configurations::IGameConstants, public foundation::Object {
 public:
  // The hand's animation on a booster button in a booster lesson.
  static constexpr const char* BOOSTER_SELECT_UTILL_TAP = "tap_swaped";
  // Registry name of the title's motion move: every motion move is a lined one.
  static constexpr const char* MOVE_CLASS = "com.tramlo.pollek.game.PollekMotionMove";

  PollekGameConstants();
  ~PollekGameConstants() override;

  const std::vector<const vantrel::game::StoneEffect*>& consoleEffects() const override { return _consoleEffects; }
  const std::vector<const vantrel::game::StoneType*>& consoleTypes() const override { return _consoleTypes; }
  virtual double fieldMaxScale() const { return 1.0; }
  // Levels never get the evil hand.
  bool isEvilHandAllowed() const override { return false; }
  // Cleared puddles and ice count towards the goals of the same name.
  const std::map<std::string, std::string>& concreteEffectToRequirementType() const override {
    return _concreteEffectToRequirementType;
  }
  // Sets waitForExplosion and unlockFallDelay of the title's stone kinds;
  // every other kind keeps the engine defaults. Running it again changes
  // nothing.
  virtual void initStoneTypeParams();
  bool testGame() const override { return _testGame; }
  virtual void testGame(bool value) { _testGame = value; }
  std::shared_ptr<vantrel::dataSourcesObjs::StartBoosterDataSource> startBoosters() const override {
    return defaultStartBoosters();
  }

  // Read by name: the motion move class and the tutorial's booster hand.
  std::string moveClass() const override { return MOVE_CLASS; }
  std::string boosterSelectUtillTap() const override { return BOOSTER_SELECT_UTILL_TAP; }

  // What a level whose data name no start boosters offers: a super, an ice
  // cream and four squares, before the first move. A new record each call.
  static std::shared_ptr<vantrel::dataSourcesObjs::StartBoosterDataSource> defaultStartBoosters();

 private:
  std::vector<const vantrel::game::StoneType*> _consoleTypes;
  std::vector<const vantrel::game::StoneEffect*> _consoleEffects;
  std::map<std::string, std::string> _concreteEffectToRequirementType;
  bool _testGame = false;
  INJECT_DECLARE();
};

}  // namespace pollek::configurations
