/*
 * BossLevel ties the pieces together: while its Level is being built it maps the controllers to
 * the scripted classes, then it gives the factory the test game and screen. Tests set the public
 * fields through opponent(), hints() and boss() before adding an action, and read the recorded
 * results from the same objects afterwards.
 */
#pragma once
// A drawn level (ActionsFixture rows) whose computer opponent is a scripted
// stand-in: it answers the move the test gives, after the analysis time the
// test gives, and notes when the turn comes back to the player.
#include <memory>
#include <string>
#include <vector>

#include "vantrel/actions/ActionsFixture.h"
#include "vantrel/configurations/IGameConstants.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/requirements/BossSettings.h"
#include "vantrel/game/unitTest/behaviorPatterns/BossAIHintManager.h"
#include "vantrel/tutorial/HelpersHand.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"

namespace bosstest {

using namespace vantrel::game;
using actionstest::Level;

class ScriptedOpponent : public core::controllers::bossFight::BossAIController {
 public:
  bool isBossLevel() const override { return true; }
  requirements::BossSettings* bossSettings() const override { return settings.get(); }
  // Only counts the call and does not run the base class, so nothing else happens when the turn
  // comes back.
  void returnToUserControl() override { ++returned; }
  std::shared_ptr<requirements::BossSettings> settings = std::make_shared<requirements::BossSettings>();
  int returned = 0;
};

class ScriptedHints : public unitTest::behaviorPatterns::BossAIHintManager {
 public:
  // Null until BossLevel::answer sets it, which the move action sees as an analysis that found
  // nothing.
  std::shared_ptr<Combination> getBestCombination() const override { return best; }
  // A bare figure in seconds: no time really passes, so a test can claim a long analysis at no
  // cost.
  double getAnalizeTime() const override { return analysis; }
  std::shared_ptr<Combination> best;
  double analysis = 0;
};

class ScriptedBoss : public core::controllers::bossFight::BossFightController {
 public:
  bool isBossLevel() const override { return bossLevel; }
  // Returns the list itself, so a goal pushed by a test counts as active at once; bossGoal is kept
  // apart from it.
  const GoalList& active() const override { return goals; }
  requirements::LevelRequirement* boss() const override { return bossGoal.get(); }
  bool bossLevel = true;
  GoalList goals;
  std::shared_ptr<requirements::LevelRequirement> bossGoal = std::make_shared<requirements::LevelRequirement>();
};

class TestGame : public vantrel::configurations::IGameConstants {
 public:
  bool testGame() const override { return true; }
  std::shared_ptr<vantrel::dataSourcesObjs::StartBoosterDataSource> startBoosters() const override { return nullptr; }
};

// Notes each animation the hand is set to, with the frame.
class RecordingHand : public vantrel::tutorial::HelpersHand {
 public:
  void setState(const std::string& animation, foundation::Object*, const foundation::geom::Point&, float) override {
    // Without a timeline the frame is noted as -1; BossLevel sets the timeline once the level
    // exists.
    states.emplace_back(animation, timeline ? timeline->currentFrame() : -1);
  }
  void stop() override { ++stops; }
  std::vector<std::pair<std::string, int>> states;
  int stops = 0;
  timeline::GameTimeline* timeline = nullptr;
};

class Screen : public vantrel::ui::field::interfaces::IGameFieldUI {
 public:
  vantrel::ui::field::interfaces::IMovesPanel* movesPanel() const override { return nullptr; }
  vantrel::tutorial::HelpersHand* helpersHand() const override { return hand.get(); }
  std::shared_ptr<RecordingHand> hand = std::make_shared<RecordingHand>();
};

struct BossLevel {
  // With `analysis` the level's own move analysis chooses the opponent's moves.
  explicit BossLevel(std::initializer_list<std::string> rows, bool analysis = false)
      : level(rows, nullptr, [analysis](buildertest::Wiring& w) {
          w.injector->map<core::controllers::bossFight::BossAIController>().toSingleton<ScriptedOpponent>();
          if (!analysis) w.injector->map<unitTest::behaviorPatterns::BossAIHintManager>().toSingleton<ScriptedHints>();
          w.injector->map<core::controllers::bossFight::BossFightController>().toSingleton<ScriptedBoss>();
        }) {
    // The factory gets plain addresses of this object's members, so a BossLevel must not be copied
    // or moved once built.
    level.factory->constants = &game;
    level.factory->gameFieldUI = &screen;
    screen.hand->timeline = level.timeline;
  }
  // These three casts rely on the mappings made in the constructor; with analysis on, hints()
  // throws std::bad_cast because the real manager is in place.
  ScriptedOpponent& opponent() { return dynamic_cast<ScriptedOpponent&>(*level.factory->bossAIController); }
  ScriptedHints& hints() { return dynamic_cast<ScriptedHints&>(*level.factory->bossAIHintManager); }
  ScriptedBoss& boss() { return dynamic_cast<ScriptedBoss&>(*level.factory->bossFightController); }
  // A move of the stone at (x, y) in the direction.
  void answer(int x, int y, const Direction* direction) {
    // The stone is looked up at the time of the call, so any replacement on the board has to come
    // first.
    Combination::StoneList line{level.stone(x, y).get()};
    hints().best = std::make_shared<Combination>(level.stone(x, y).get(), direction, &line, nullptr);
  }

  // Game and screen are declared before the level and so outlive it, which keeps the factory's
  // pointers valid while the level is torn down.
  TestGame game;
  Screen screen;
  Level level;
};

}  // namespace bosstest
