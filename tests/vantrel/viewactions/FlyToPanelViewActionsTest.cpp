// The flights to the panels: goal items staggered at random, posters landing
// on their counter, combo points, and the boss's pictures landing on the
// stones it turned. Nothing in the model waits for any of them.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/game/timeline/actions/view/BossAIBonusFlyToPanelAction.h"
#include "vantrel/game/timeline/actions/view/PosterFlyAction.h"
#include "vantrel/game/timeline/actions/view/ShowEffectToStoneFromBossAction.h"
#include "vantrel/game/timeline/actions/view/ShowFlyToPanelAction.h"
#include "vantrel/graphics/FlyToPanelData.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/ui/field/interfaces/IOpponentPanels.h"
#include "vantrel/ui/field/interfaces/IRequirementsPanel.h"
#include "vantrel/viewactions/ViewActionsFixture.h"

namespace {

using namespace viewactionstest;
using vantrel::game::timeline::actions::view::BossAIBonusFlyToPanelAction;
using vantrel::game::timeline::actions::view::PosterFlyAction;
using vantrel::game::timeline::actions::view::ShowEffectToStoneFromBossAction;
using vantrel::game::timeline::actions::view::ShowFlyToPanelAction;
using vantrel::graphics::FlyToPanelData;

// Flights to a panel are logged at once with the panel's kind and the goal's type. Flights to
// stones are not logged but kept as landings, so that the test decides when a picture arrives.
class RecordingEffects : public vantrel::graphics::layers::EffectsLayer {
 public:
  explicit RecordingEffects(Log& log) : _log(log) {}
  void showEffectToPanel(const std::shared_ptr<FlyToPanelData>& data) override { record("panel", *data); }
  void showEffectToBossPanel(const std::shared_ptr<FlyToPanelData>& data) override { record("boss panel", *data); }
  void showEffectToBossAIPanel(const std::shared_ptr<FlyToPanelData>& data) override { record("opponent panel", *data); }
  void showDamageEffect(const foundation::geom::Point&) override { _log.push_back("damage"); }
  void playBlinkEffect(const foundation::geom::Point&) override { _log.push_back("blink"); }
  void showEffectToStoneFromBoss(const std::vector<std::shared_ptr<vantrel::game::GameStone>>& stones,
                                 const SpawnCallback& landed) override {
    // The landing holds its own copy of the callback and shares the stone, so it can be called
    // long after this function has returned, and more than once. The target is read at that
    // moment, which lets a test set it after the flight has begun.
    for (const auto& stone : stones) landings.push_back([landed, stone, this] { landed(stone.get(), target); });
  }
  std::vector<std::function<void()>> landings;
  vantrel::game::GameCell* target = nullptr;

 private:
  void record(const char* panel, const FlyToPanelData& data) {
    // The goal is read without a check, so the action has to drop items that have no goal before
    // it gets here.
    _log.push_back(std::string(panel) + " " + data.requirement->type);
  }
  Log& _log;
};

struct BossFight : vantrel::game::core::controllers::bossFight::BossFightController {
  bool isBossLevel() const override { return true; }
};
// Keeps a goal list for each side, so a test can tell by the type in the log which side's counter
// was moved.
struct Opponent : vantrel::game::core::controllers::bossFight::BossAIController {
  bool isBossLevel() const override { return true; }
  const GoalList& userReq() const override { return mine; }
  const GoalList& bossReq() const override { return theirs; }
  GoalList mine, theirs;
};

// The boss's and the opponent's counters, each a panel of its own.
struct CounterPanel : vantrel::ui::field::interfaces::IRequirementsPanelBossFight,
                      vantrel::ui::field::interfaces::IRequirementsPanelBossAI {
  CounterPanel(Log& log, std::string name) : log(log), name(std::move(name)) {}
  void increaseCounter(const std::shared_ptr<vantrel::game::requirements::LevelRequirement>&, int) override {}
  void decreaseCounter(const std::shared_ptr<vantrel::game::requirements::LevelRequirement>& goal) override {
    log.push_back(name + " " + goal->type + " -1");
  }
  Log& log;
  std::string name;
};

// Plays the parts of the screen, the goal panel and the combo panel in one object. The accessors
// are const but hand out panels that can be changed, hence the casts.
class FlightsScreen : public RecordingScreen,
                      public vantrel::ui::field::interfaces::IRequirementsPanel,
                      public vantrel::ui::field::interfaces::IComboPointPanel {
 public:
  explicit FlightsScreen(Log& log) : RecordingScreen(log), _log(log), _boss(log, "boss"), _opponent(log, "opponent") {}
  IRequirementsPanel* requirements() const override { return const_cast<FlightsScreen*>(this); }
  // The boss panel exists only while bossScreen is set, whereas the opponent's panel is always
  // handed out; there the level's controller decides whether it is used.
  vantrel::ui::field::interfaces::IRequirementsPanelBossFight* bossPanel() const override {
    return bossScreen ? const_cast<CounterPanel*>(&_boss) : nullptr;
  }
  vantrel::ui::field::interfaces::IRequirementsPanelBossAI* bossAIPanel() const override {
    return const_cast<CounterPanel*>(&_opponent);
  }
  IComboPointPanel* comboPoint() const override { return const_cast<FlightsScreen*>(this); }
  std::optional<foundation::geom::Point> getTargetPointForPoster() const override { return posterTarget; }
  lumen::display::DisplayObject* getRequirementItem(int) const override { return nullptr; }
  void decreaseCounter(const std::shared_ptr<vantrel::game::requirements::LevelRequirement>& goal) override {
    _log.push_back("counter " + goal->type + " -1");
  }
  std::optional<foundation::geom::Point> getProtagonistPoint() const override { return protagonist; }
  std::optional<foundation::geom::Point> getAntagonistPoint() const override { return antagonist; }
  void playProtagonistComboAnimation() override { _log.push_back("player combo"); }
  void playAntagonistComboAnimation() override { _log.push_back("opponent combo"); }
  // An empty point means that the panel does not show that counter. All three start empty, so a
  // test turns on just the ones it needs.
  std::optional<foundation::geom::Point> posterTarget, protagonist, antagonist;

 private:
  Log& _log;
  CounterPanel _boss, _opponent;
};

class FlightsTest : public ViewActionsTest {
 protected:
  void SetUp() override {
    ViewActionsTest::SetUp();
    level.effects = effects.get();
    // The flights' screen takes the place of the base fixture's own screen, which still exists and
    // has its own bossScreen flag.
    level.gameFieldUI = &flights;
  }
  // Accepts a null goal, in which case the type is an empty string, so that a test can build an
  // item that has nowhere to fly.
  std::shared_ptr<FlyToPanelData> item(const std::shared_ptr<vantrel::game::requirements::LevelRequirement>& goal) {
    return std::make_shared<FlyToPanelData>(nullptr, goal, nullptr, goal ? goal->type : "");
  }
  std::shared_ptr<RecordingEffects> effects = std::make_shared<RecordingEffects>(log);
  FlightsScreen flights{log};
};

TEST_F(FlightsTest, GoalItemsFlyAfterTheirStaggeredWaitsAndItemsWithoutAGoalFlyNowhere) {
  auto ice = goal("ice");
  // The waits are drawn at random, so one round could pass by luck; twenty rounds try the limits
  // on fresh values.
  for (int round = 0; round < 20; ++round) {
    log.clear();
    ShowFlyToPanelAction::FlyList items{item(ice), item(ice), item(nullptr), item(ice), item(ice)};
    auto action = std::make_shared<ShowFlyToPanelAction>(items);
    run(*action);
    const std::vector<float>& waits = action->delays();
    // The item without a goal gets a wait as well: five items give five waits, though just four of
    // them fly.
    ASSERT_EQ(waits.size(), items.size());
    EXPECT_EQ(waits[0], 0.f);
    for (std::size_t i = 0; i < waits.size(); ++i) {
      EXPECT_GE(waits[i], 0.f);
      // The limit grows by 0.24 s with the position in the list, so the second item waits at most
      // 0.24 s and the fifth at most 0.96 s. The small addition allows for float rounding.
      EXPECT_LE(waits[i], 0.24f * static_cast<float>(i) + 1e-6f) << i;
    }
    // The first flies at once; every item with a goal has flown by the longest wait.
    ASSERT_FALSE(log.empty());
    // Only the first entry is checked at this point, because the limits also let a later item draw
    // a wait of zero and fly at once.
    EXPECT_EQ(log.front(), "panel ice");
    // Twenty steps of 0.05 s make 1 s, just past the longest possible wait of 0.96 s.
    step(0.05f, 20);
    EXPECT_EQ(log, Log(4, "panel ice"));
  }
}

TEST_F(FlightsTest, TheLevelKindChoosesThePanel) {
  auto bossFight = std::make_shared<BossFight>();
  auto opponent = std::make_shared<Opponent>();
  struct Case {
    bool boss, versus;
    const char* flight;
  };
  for (const Case& c : {Case{false, false, "panel ice"}, Case{true, false, "boss panel ice"},
                        Case{false, true, "opponent panel ice"}}) {
    log.clear();
    // A null controller stands for a level without that kind of fight. With both null the flight
    // goes to the ordinary goal panel.
    level.bossFightController = c.boss ? bossFight.get() : nullptr;
    level.bossAIController = c.versus ? opponent.get() : nullptr;
    auto action = std::make_shared<ShowFlyToPanelAction>(ShowFlyToPanelAction::FlyList{item(goal("ice"))});
    run(*action);
    EXPECT_EQ(log, Log{c.flight});
  }
}

TEST_F(FlightsTest, APostersCounterDropsWhenItsFlightLandsAndTheBossPanelTakesDamage) {
  // The board holds no stones; it is there to provide the two cells that the poster is built from.
  drawn({"....", "....", "...."});
  struct Case {
    bool boss, versus;
    Log landing;
  };
  auto bossFight = std::make_shared<BossFight>();
  auto opponent = std::make_shared<Opponent>();
  // Both sides and the level have goals of different types, so the log shows which one was used.
  // The expected "moves" in the last case can come only from the opponent's own list.
  opponent->mine.push_back(goal("score"));
  opponent->theirs.push_back(goal("moves"));
  goal("poster");
  flights.posterTarget = foundation::geom::Point(400, 20);
  for (const Case& c : {Case{false, false, {"counter poster -1"}},
                        Case{true, false, {"boss poster -1", "all counters"}},
                        Case{false, true, {"opponent moves -1"}}}) {
    log.clear();
    // There are two screens in play, the base fixture's and the one installed for the flights, and
    // both have to be told about the boss.
    screen.bossScreen = c.boss;
    flights.bossScreen = c.boss;
    level.bossFightController = c.boss ? bossFight.get() : nullptr;
    level.bossAIController = c.versus ? opponent.get() : nullptr;
    auto poster = std::make_shared<vantrel::game::data::Poster>(table->getCell(1, 0), table->getCell(2, 1));
    auto action = std::make_shared<PosterFlyAction>(poster);
    run(*action);
    // After 42 steps, or 2.1 s, the poster is still in the air and no counter has moved. Two more
    // steps reach 2.2 s, so the landing must fall between the two.
    step(0.05f, 42);  // 2.1 s
    EXPECT_TRUE(log.empty()) << log.front();
    step(0.05f, 2);
    EXPECT_EQ(log, c.landing);
  }
}

TEST_F(FlightsTest, AComboPointFliesOnlyToACounterThePanelShows) {
  // Only the player's counter is shown at first. The last argument of the actions picks the side:
  // true for the player, false for the opponent.
  flights.protagonist = foundation::geom::Point(10, 10);
  auto first = std::make_shared<BossAIBonusFlyToPanelAction>(2, 3, true);
  auto second = std::make_shared<BossAIBonusFlyToPanelAction>(2, 3, false);
  run(*first);
  run(*second);
  // No clip to fly: the player's point lands at once; the opponent's counter is not shown.
  EXPECT_EQ(log, Log{"player combo"});
  flights.antagonist = foundation::geom::Point(800, 10);
  log.clear();
  // The same action that had nowhere to fly before now succeeds, so the point is asked for on each
  // run and not kept from the first.
  run(*second);
  EXPECT_EQ(log, Log{"opponent combo"});
}

TEST_F(FlightsTest, ABossPictureRedrawsTheStoneAndItsCellAndTheCellItMovedTo) {
  drawn({"RGB", "YOP"});
  auto stone = table->getStone(1, 0);
  auto action = std::make_shared<ShowEffectToStoneFromBossAction>(ShowEffectToStoneFromBossAction::StoneList{stone});
  run(*action);
  EXPECT_TRUE(log.empty()) << "nothing before the picture lands";
  // Set after the action has run, which works because the landing reads the target when it is
  // called.
  effects->target = table->getCell(1, 0);
  ASSERT_EQ(effects->landings.size(), 1u);
  effects->landings[0]();
  // The picture's target and the stone's own cell are the same here, so that cell is redrawn once
  // and not twice.
  EXPECT_EQ(log, (Log{"stone 1,0", "cell 1,0"}));
  // The stone fell a row while its picture flew.
  log.clear();
  // The stone's position changes while the landing's target stays at (1,0). The two cells now
  // differ, so both are redrawn: the one the picture was aimed at, then the one the stone is in.
  stone->setPosition(1, 1);
  // The stored landing is called a second time to stand for a picture that arrives after the move,
  // without starting another flight.
  effects->landings[0]();
  EXPECT_EQ(log, (Log{"stone 1,1", "cell 1,0", "cell 1,1"}));
}

}  // namespace
