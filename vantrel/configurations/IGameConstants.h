#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vantrel::dataSourcesObjs {
class StartBoosterDataSource;
}

namespace vantrel::game {
class StoneEffect;
class StoneType;
}  // namespace vantrel::game

namespace vantrel::configurations {

// The game constants of the application injector. So far only what the
// level files need of them.
class IGameConstants {
 public:
  virtual ~IGameConstants() = default;

  // A test game: the computer opponent may play sped up.
  virtual bool testGame() const { return false; }
  // Whether a level that asks for the evil hand may have it.
  virtual bool isEvilHandAllowed() const { return false; }
  // The start boosters of a level that names none.
  virtual std::shared_ptr<dataSourcesObjs::StartBoosterDataSource> startBoosters() const = 0;
  // Counter key of a cell effect to the goal type it feeds; none by default.
  virtual const std::map<std::string, std::string>& concreteEffectToRequirementType() const;
  // What the debug console's stone cheats step through, in order; the
  // defaults are the title's lists.
  virtual const std::vector<const game::StoneType*>& consoleTypes() const { return defaultConsoleTypes(); }
  virtual const std::vector<const game::StoneEffect*>& consoleEffects() const { return defaultConsoleEffects(); }

  // The hand's animation on a booster button in a booster lesson; none by default.
  virtual std::string boosterSelectUtillTap() const { return {}; }

  // Registry name of the class that plays motion stones' steps.
  virtual std::string moveClass() const { return "com.tramlo.vantrel.game.core.controllers.motion.LinedMotionMove"; }

  static const std::vector<const game::StoneType*>& defaultConsoleTypes();
  static const std::vector<const game::StoneEffect*>& defaultConsoleEffects();
};

}  // namespace vantrel::configurations
