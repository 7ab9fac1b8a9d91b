/*
 * Runs single timeline actions on a small 4x4 level and checks what they leave on the board, in
 * the replay text and among the events. Most tests loop over a table of cases and build a new
 * Level for each, so no board state passes from one case to the next. The replay recorder and the
 * sand counter are shared between cases instead, and are set anew at the start of each.
 */
#include <gtest/gtest.h>

#include "vantrel/actions/ActionsFixture.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/timeline/ReplayRecorder.h"
#include "vantrel/game/timeline/actions/ControlCheatAction.h"
#include "vantrel/game/timeline/actions/ShiftCheatAction.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/timeline/actions/CreateBonusAction.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/controllers/SandController.h"
#include "vantrel/game/core/controllers/bossFight/BossBlockerData.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/state/StateDescription.h"
#include "vantrel/game/timeline/actions/SpawnBlockersAction.h"

namespace actionstest {

// Overrides the recount without calling the base, so it only counts forced calls made after
// set-up; those made while the board initialises are left out.
class CountingSand : public controllers::SandController {
 public:
  void updateSandCount(bool force, bool onInitialise) override {
    if (force && !onInitialise) ++recounts;
  }
  // Static because the injector creates the instance and the test never holds it; a test must zero
  // it before use.
  static inline int recounts = 0;
};
INJECT_EXTERNAL_CLASS(CountingSand, "test.actions.CountingSand", "com.tramlo.vantrel.game.controllers.SandController",
                      nullptr)
    .ctor<>();

namespace {

using timeline::ReplayRecorder;
using timeline::actions::ControlCheatAction;
using timeline::actions::ShiftCheatAction;

TEST(ShiftCheatAction, StepsThroughTheConsoleColoursAndIsRecorded) {
  struct Case {
    const StoneType* from;
    const StoneType* to;
  } cases[] = {{StoneType::RED, StoneType::BLUE},
               {StoneType::YELLOW, StoneType::ORANGE},
               {StoneType::PINK, StoneType::RED},
               {StoneType::PLATE, StoneType::RED}};
  // The cases cover a plain step, the wrap from the last colour (PINK to RED) and a kind outside
  // the cycle (PLATE), which also goes to RED.
  for (const Case& c : cases) {
    Level level({"RGBY", "GBYR", "YRGB", "BYRG"});
    ReplayRecorder::getInstance()->initialize(1, 0, 5, 0, 0, false, -1, level.timeline);
    GameStonePtr stone = level.stone(2, 1);
    stone->stoneType(c.from);
    // With delay 0 the action takes effect inside addAction: the checks below follow without a
    // frame being played.
    level.timeline->addAction(std::make_shared<ShiftCheatAction>(stone), 0);
    EXPECT_EQ(stone->stoneType(), c.to) << c.from->name();
    const std::string text = ReplayRecorder::getInstance()->record();
    // Compares everything from the first semicolon on, so exactly one entry may have been
    // recorded: 6 for this action, then the stone's x 2 and y 1, the current frame and 0.
    EXPECT_EQ(text.substr(text.find(';')), ";6,2,1," + std::to_string(level.timeline->currentFrame()) + ",0");
  }
}

TEST(ControlCheatAction, StepsThroughTheConsoleEffectsAndIsRecorded) {
  struct Case {
    const StoneEffect* from;
    const StoneEffect* to;
  } cases[] = {{StoneEffect::NONE, StoneEffect::SUPER},
               {StoneEffect::BOMB, StoneEffect::VERTICAL},
               {StoneEffect::DIAGONAL, StoneEffect::NONE},
               {StoneEffect::KEY, StoneEffect::NONE}};
  // DIAGONAL wraps round to NONE, and KEY, which the cycle does not step through, ends at NONE as
  // well.
  for (const Case& c : cases) {
    Level level({"RGBY", "GBYR", "YRGB", "BYRG"});
    ReplayRecorder::getInstance()->initialize(1, 0, 5, 0, 0, false, -1, level.timeline);
    GameStonePtr stone = level.stone(0, 3);
    stone->effect(c.from);
    level.timeline->addAction(std::make_shared<ControlCheatAction>(stone), 0);
    EXPECT_EQ(stone->effect(), c.to) << c.from->name();
    const std::string text = ReplayRecorder::getInstance()->record();
    // Only the first six characters count here: 5 for this action, then x 0 and y 3; the frame
    // behind them is not compared.
    EXPECT_EQ(text.substr(text.find(';'), 6), ";5,0,3");
  }
}

TEST(CreateBonusAction, InsertsTheCreatedBonusUnlessTheCellIsTakenOrTheExplosionMadeNone) {
  struct Case {
    const char* name;
    bool isBonus;
    const StoneType* standing;  // what the board holds at the bonus's place when it lands
    bool inserted;
  } cases[] = {{"a bonus", true, StoneType::EMPTY, true},
               {"not a bonus", false, StoneType::EMPTY, false},
               {"a blocker took the cell", true, StoneType::PLATE, false},
               {"a plain stone is replaced", true, StoneType::GREEN, true}};
  for (const Case& c : cases) {
    Level level({"RGBY", "GBYR", "YRGB", "BYRG"});
    auto explosion = std::make_shared<Explosion>(level.stone(1, 1));
    auto bonus = std::make_shared<GameStone>(StoneType::RED, 1, 1, StoneEffect::HORIZONTAL);
    explosion->createdBonus(bonus);
    explosion->isBonus(c.isBonus);
    level.timeline->startCycle(2);
    level.timeline->addAction(std::make_shared<timeline::actions::CreateBonusAction>(explosion), 0.05f);
    // The cell is locked as soon as the action is added, before its delay has run, so nothing
    // falls into the bonus's place meanwhile.
    EXPECT_TRUE(level.field->getCell(1, 1)->lockFall) << c.name;
    // Put in place while the action is still waiting, so the action meets this stone when it lands
    // and decides by it.
    level.field->table()->putStone(1, 1, std::make_shared<GameStone>(c.standing, 1, 1));
    level.play(6);
    EXPECT_FALSE(level.field->getCell(1, 1)->lockFall) << c.name;
    // Compares pointers: the very stone given to the explosion must stand there, not one that
    // merely looks alike.
    EXPECT_EQ(level.stone(1, 1) == bonus, c.inserted) << c.name;
    if (!c.isBonus) {
      EXPECT_TRUE(bonus->lastStepMove) << c.name;
    }
    if (c.inserted) {
      EXPECT_TRUE(bonus->lockCombination) << "no match in its first 0.2 s";
      // The lock outlasts the landing; these 21 frames on top of the six above carry the bonus
      // past its 0.2 s.
      level.play(21);
      EXPECT_FALSE(bonus->lockCombination) << c.name;
    }
  }
}

// Both kinds must lay sand, lock and unlock the stones and play the hero's animation; only
// "destroySand" may also trigger the recount.
TEST(SpawnBlockersAction, TheBossBlockerCoversTheStonesAndItsMechanicRecounts) {
  for (const char* kind : {"destroySand", "somethingElse"}) {
    CountingSand::recounts = 0;
    Level level({"RGBY", "GBYR", "YRGB", "BYRG"}, nullptr, [](buildertest::Wiring& w) {
      // Mapped in the hook that Level runs before it builds the board, so the level is wired with
      // the counting controller from the start.
      w.injector->map<controllers::SandController>().toType<CountingSand>();
    });
    std::vector<std::string> heard;
    auto listener = foundation::events::EventListener::lambda([&](foundation::events::Event& e) {
      // Other events may share the type "play", so only hero events are noted.
      if (auto* hero = dynamic_cast<vantrel::game::events::HeroEvent*>(&e)) heard.push_back(hero->stateDescription()->animationToPlay);
    });
    level.wiring.dispatcher->addEventListener("play", listener);
    auto data = std::make_shared<core::controllers::bossFight::BossBlockerData>();
    data->typeFill = kind;
    data->params = std::make_shared<core::controllers::bossFight::BossBlockerDataParams>();
    data->params->sandLevel(1);
    timeline::actions::SpawnBlockersAction::StoneList stones{level.stone(0, 0), level.stone(2, 1)};
    level.timeline->startCycle(2);
    level.timeline->addAction(std::make_shared<timeline::actions::SpawnBlockersAction>(data, stones), 0.1f);
    // The stones are locked against matches from the moment of adding, while the 0.1 delay still
    // runs, and are free again after the 11 frames.
    EXPECT_TRUE(stones[0]->lockCombination && stones[1]->lockCombination) << kind;
    level.play(11);
    for (const auto& stone : stones) {
      EXPECT_EQ(stone->sandLevel, 1) << kind;
      EXPECT_FALSE(stone->lockCombination) << kind;
    }
    // A neighbour that was not in the list stays without sand, so the action touches the given
    // stones only.
    EXPECT_EQ(level.stone(1, 0)->sandLevel, 0) << kind;
    EXPECT_EQ(CountingSand::recounts, std::string(kind) == "destroySand" ? 1 : 0) << kind;
    // Comparing the whole list also proves that the animation was asked for exactly once.
    EXPECT_EQ(heard, std::vector<std::string>{"spawnBlocker"}) << kind;
    // `heard` is declared after `level` and so is destroyed first; a listener left in place could
    // write to it while the level is torn down.
    level.wiring.dispatcher->removeEventListener("play", listener);
  }
}

}  // namespace
}  // namespace actionstest
