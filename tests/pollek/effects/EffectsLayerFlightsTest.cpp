// The title's flights of collected items: to the hero on a boss level (the
// goal held back until the last item lands), to the opponent's panel (the
// goal current at take-off) and to the goal panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/display/Sprite.h"
#include "foundation/events/EventDispatcher.h"
#include "pollek/graphics/layers/PollekEffectsLayer.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/graphics/FlyToPanelData.h"
#include "vantrel/specialfx/SpecialFxFixture.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/ui/field/interfaces/IOpponentPanels.h"
#include "vantrel/ui/field/interfaces/IRequirementsPanel.h"

namespace {

using namespace vantrel::game;
using foundation::geom::Point;
using RequirementPtr = std::shared_ptr<requirements::LevelRequirement>;
namespace ui = vantrel::ui::field::interfaces;

// Keeps the last count written to it. Damage that is added by reading the count and writing back
// the sum therefore builds up in value, where the test reads the total.
struct Bar : ui::IRequirementsPanelItem {
  RequirementPtr requirement() const override { return nullptr; }
  int count() const override { return value; }
  int count(int v) override { return value = v; }
  int value = 0;
};
struct Hero : ui::IHeroContainer {
  lumen::display::DisplayObject* stonesContainer() const override { return stones.get(); }
  std::shared_ptr<lumen::display::Sprite> stones = std::make_shared<lumen::display::Sprite>();
};
// Records which goal is lowered instead of lowering it, and gives one fixed landing point for all
// goals. The order and number of the calls can then be read from the list.
struct Goals : ui::IRequirementsPanel {
  void decreaseCounter(const RequirementPtr& r) override { decreased.push_back(r); }
  Point getPointForRequirement(const RequirementPtr&) const override { return {400, 20}; }
  std::vector<RequirementPtr> decreased;
};
struct Opponent : ui::IRequirementsPanelBossAI {
  void decreaseCounter(const RequirementPtr& r) override { decreased.push_back(r); }
  Point getTargetPoint() const override { return {500, 40}; }
  std::vector<RequirementPtr> decreased;
};
// The interface's getters are const but hand out pointers that can be written through, hence the
// casts. Writing is well defined because the fixture's Screen is not itself const. There is no
// moves panel, so code run here must not need one.
struct Screen : ui::IGameFieldUI {
  ui::IMovesPanel* movesPanel() const override { return nullptr; }
  ui::IHeroContainer* heroContainer() const override { return const_cast<Hero*>(&hero); }
  ui::IRequirementsPanelItem* bossProgressbar() const override { return const_cast<Bar*>(&bar); }
  ui::IRequirementsPanel* requirements() const override { return const_cast<Goals*>(&goals); }
  ui::IRequirementsPanelBossAI* bossAIPanel() const override { return const_cast<Opponent*>(&opponent); }
  Hero hero;
  Bar bar;
  Goals goals;
  Opponent opponent;
};
// Records the calls instead of passing them on. It keeps plain addresses, so a test has to hold
// its goal for as long as it compares them.
struct Judge : LevelCompleteController {
  void freezeRequirement(const requirements::LevelRequirement& r) override { frozen.push_back(&r); }
  void unfreezeRequirement(const requirements::LevelRequirement& r) override { unfrozen.push_back(&r); }
  std::vector<const requirements::LevelRequirement*> frozen, unfrozen;
};
// The current goal can be swapped by the test while a flight is in the air.
struct Computer : core::controllers::bossFight::BossAIController {
  requirements::LevelRequirement* currentRequirement() const override { return current.get(); }
  RequirementPtr current;
};

// Receives its collaborators directly, without an injector. All five are kept as plain pointers or
// passed on as such, so they must outlive the layer.
class Flights : public pollek::graphics::layers::PollekEffectsLayer {
 public:
  Flights(Screen& screen, Judge& judge, Computer& computer, vantrel::sound::SoundManager& sounds,
          foundation::events::EventDispatcher& events) {
    gameFieldUi(&screen);
    _lCController = &judge;
    _bossFightAI = &computer;
    _soundManager = &sounds;
    _ed = &events;
  }
  // As while the engine builds the boss's flights to the stones.
  void bend(bool value) { bossAngle(value); }
};

class FlightsTest : public specialfxtest::SpecialFxTest {
 protected:
  // The base class goes first, because the board and the sounds used below are its own.
  void SetUp() override {
    SpecialFxTest::SetUp();
    board({"RRRRRR", "RRRRRR", "RRRRRR"});
    events.addEventListener(events::HeroEvent::PLAY, foundation::events::EventListener(this, &FlightsTest::onHero));
    layer = std::make_shared<Flights>(screen, judge, computer, *sounds, events);
  }
  // Undoes SetUp in reverse: the layer goes while the screen, judge and dispatcher it points to
  // are still alive. The listener is removed with the same object and method it was added with,
  // before the base class cleans up.
  void TearDown() override {
    layer->preDestroy();
    layer.reset();
    events.removeEventListener(events::HeroEvent::PLAY, foundation::events::EventListener(this, &FlightsTest::onHero));
    SpecialFxTest::TearDown();
  }
  // Keeps the address of the state, so a test can compare it by identity with the shared DAMAGE
  // state. An event of another class is ignored.
  void onHero(foundation::events::Event& event) {
    if (auto* hero = dynamic_cast<events::HeroEvent*>(&event)) heroStates.push_back(hero->stateDescription());
  }
  // Each call makes a new object, so two goals with the same contents are still told apart by
  // pointer. The flight to the opponent depends on that.
  RequirementPtr goal(const char* type, int damage = 0) {
    auto r = std::make_shared<requirements::LevelRequirement>();
    r->type = type;
    r->damage = damage;
    r->stone = std::string("red");
    return r;
  }
  std::shared_ptr<vantrel::graphics::FlyToPanelData> item(int x, int y, const RequirementPtr& r) {
    return std::make_shared<vantrel::graphics::FlyToPanelData>(field->getStone(x, y), r, nullptr, "");
  }
  int count(const std::string& sound) const { return static_cast<int>(std::count(sounds->heard.begin(), sounds->heard.end(), sound)); }

  // The layer is declared last, so it would also be the first of these members to be destroyed,
  // ahead of the objects it points to.
  Screen screen;
  Judge judge;
  Computer computer;
  foundation::events::EventDispatcher events;
  std::vector<const void*> heroStates;
  std::shared_ptr<Flights> layer;
};

TEST_F(FlightsTest, ThreeStonesFlyingToTheHeroFreezeTheirGoalOnceAndFreeItWhenTheThirdLands) {
  RequirementPtr boss = goal("stone", 7);
  // All three items share one goal and start 0.2 s apart from different cells, so their flights
  // overlap.
  layer->showEffectToBossPanel(item(0, 0, boss));
  run(0.2f);
  layer->showEffectToBossPanel(item(5, 2, boss));
  run(0.2f);
  layer->showEffectToBossPanel(item(3, 1, boss));
  // The two numbers count different things: the judge is told of the goal once, while the freeze
  // count follows the flights, here three.
  EXPECT_EQ(judge.frozen, std::vector<const requirements::LevelRequirement*>{boss.get()}) << "frozen once";
  EXPECT_EQ(layer->freezeCount(), 3);
  // Each flight takes 0.5 to 0.8 s: the first has landed, the third not.
  run(0.45f);
  // The flights are now 0.85, 0.65 and 0.45 s old. The first has passed the longest time of 0.8 s
  // and the third is short of the shortest, 0.5 s. The second may be on either side, so the count
  // is 1 or 2 and just its bounds are checked.
  EXPECT_LT(layer->freezeCount(), 3);
  EXPECT_GT(layer->freezeCount(), 0);
  EXPECT_TRUE(judge.unfrozen.empty()) << "held while items fly";
  EXPECT_TRUE(layer->frozen(boss));
  run(1.5f);
  EXPECT_EQ(layer->freezeCount(), 0);
  EXPECT_EQ(judge.unfrozen, std::vector<const requirements::LevelRequirement*>{boss.get()}) << "released once";
  EXPECT_FALSE(layer->frozen(boss));
  // Each landing adds the goal's damage of 7 to the bar, so three give 21. One landing for the
  // whole group would leave 7.
  EXPECT_EQ(screen.bar.value, 21) << "the goal's damage three times";
  EXPECT_EQ(count("bossfight_damage"), 3);
  // The number is checked before the states, since the loop would pass on an empty list.
  EXPECT_EQ(heroStates.size(), 3u);
  for (const void* state : heroStates) EXPECT_EQ(state, vantrel::game::hero::HeroState::DAMAGE);
}

TEST_F(FlightsTest, AFlightToTheOpponentCountsAgainstTheGoalItLeftFor) {
  // The two goals have equal contents, and the item carries a third one like them. Only the
  // pointer shows which is lowered: it must be the computer's goal at take-off, not its goal at
  // landing and not the item's own.
  RequirementPtr first = goal("stone"), second = goal("stone");
  computer.current = first;
  layer->showEffectToBossAIPanel(item(1, 1, goal("stone")));
  computer.current = second;
  run(0.5f);
  EXPECT_TRUE(screen.opponent.decreased.empty()) << "not before it lands";
  run(2);
  EXPECT_EQ(screen.opponent.decreased, std::vector<RequirementPtr>{first});
  EXPECT_EQ(layer->freezeCount(), 0) << "only flights to the hero hold goals";
  EXPECT_TRUE(judge.frozen.empty());
}

TEST_F(FlightsTest, AGoalPanelFlightLandsFadesAndOnlyThenLowersTheCounter) {
  RequirementPtr stones = goal("stone");
  layer->showEffectToPanel(item(2, 2, stones));
  // The flight takes 1/0.9 to 1.6/0.9 s, then 0.25 s of fading.
  run(1.1f);
  // The shortest flight takes 1/0.9, about 1.11 s, so after 1.1 s nothing can have landed.
  EXPECT_TRUE(screen.goals.decreased.empty());
  run(1.0f);
  // By now 2.1 s have passed. The longest flight takes 1.6/0.9, about 1.78 s, and with 0.25 s of
  // fading ends near 2.03 s, so the counter must have been lowered whatever the random time was.
  EXPECT_EQ(screen.goals.decreased, std::vector<RequirementPtr>{stones});
  EXPECT_TRUE(layer->currentAnimations().empty());
}

TEST_F(FlightsTest, AFlightWithoutAnItemToFlyIsSkippedAndFreezesNothing) {
  RequirementPtr rune = goal("rune", 3);
  // No stone has this name, so no picture can be found for the item. The damage of 3 would show on
  // the bar if the flight landed all the same.
  rune->stone = std::string("nowhere");
  layer->showEffectToBossPanel(item(0, 0, rune));
  layer->showEffectToPanel(item(0, 0, rune));
  run(2);
  // The freeze matters as much as the flight: a goal is released by landings, so one frozen for an
  // item that never flies would stay held.
  EXPECT_TRUE(judge.frozen.empty());
  EXPECT_EQ(layer->freezeCount(), 0);
  EXPECT_TRUE(screen.goals.decreased.empty());
  EXPECT_EQ(screen.bar.value, 0);
}

TEST_F(FlightsTest, TheBossesFlightsBendByTwoFifthsOfATurnWithTwoThirdsOfTheReach) {
  // The target lies 300 straight below the start, so two thirds of the reach is 200, the radius
  // used in the expected point.
  const Point start(100, 100), target(100, 400);
  layer->bend(true);
  const Point bent = layer->getCeterPoint(nullptr, start, target);
  // At 1.4 pi the cosine is about -0.309 and the sine about -0.951. The expected point is
  // therefore near (38.2, 290.2): left of the start and, because the sine is subtracted, below it.
  EXPECT_NEAR(bent.x, 100 + 200 * std::cos(1.4 * M_PI), 0.01);
  EXPECT_NEAR(bent.y, 100 - 200 * std::sin(1.4 * M_PI), 0.01);
  EXPECT_EQ(layer->getCeterPoint(nullptr, start, target), bent) << "no random part";
  layer->bend(false);
  const Point plain = layer->getCeterPoint(nullptr, start, target);
  // Just an upper bound can be checked for the engine's bend: 0.3 of the distance of 300 is 90,
  // with 1 to spare. The boss's bend of 200 lies far outside it, so the flag must really have been
  // switched back.
  EXPECT_LT(std::hypot(plain.x - start.x, plain.y - start.y), 300 * 0.3 + 1) << "the engine's bend";
}

}  // namespace
