// Buttons and levers: hits, going off, the announcement of their id and the
// recharge at the cycle end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/events/Event.h"
#include "vantrel/components/LogCapture.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PrepareEffect.h"
#include "vantrel/game/PrepareEffectData.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/conveyor/Conveyor.h"
#include "vantrel/game/core/controllers/conveyor/activation/ConveyorTrigerActivationChecker.h"
#include "vantrel/game/core/controllers/platform/Platform.h"
#include "vantrel/game/core/controllers/platform/PlatformTrigerStonesController.h"
#include "vantrel/game/core/controllers/platform/activation/TrigerActivationChecker.h"
#include "vantrel/game/data/StoneTypeCount.h"
#include "vantrel/game/stonesComponents/ConveyorData.h"
#include "vantrel/game/stonesComponents/PlatformData.h"
#include "vantrel/game/stonesComponents/PlatformTriggerData.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/support/MechanicsLevel.h"

namespace mechtest {
namespace {

using core::controllers::platform::PlatformTrigerStonesController;

std::string trigger(const char* kind, int id, const char* kinds, int cycles = 0) {
  return std::string(R"({")") + kind + R"(":1,"platformTriggerData":{"id":)" + std::to_string(id) +
         R"(,"cycles":)" + std::to_string(cycles) + R"(,"stoneTypes":)" + kinds + "}}";
}

// Records the ids the triggers announce.
struct Announcements {
  explicit Announcements(foundation::events::IEventDispatcher& ed) : _ed(ed) {
    _ed.addEventListener(vantrel::graphics::M3GameEvent::DESTROYED_TRIGER_STONE, listener);
  }
  ~Announcements() { _ed.removeEventListener(vantrel::graphics::M3GameEvent::DESTROYED_TRIGER_STONE, listener); }
  foundation::events::EventListener listener = foundation::events::EventListener::lambda([this](foundation::events::Event& e) {
    auto& event = static_cast<vantrel::graphics::M3GameEvent&>(e);
    auto data = event.data().as<stonesComponents::PlatformTriggerData>();
    ids.push_back(data ? data->id : -1);
  });
  std::vector<int> ids;

 private:
  foundation::events::IEventDispatcher& _ed;
};

struct TriggerLevel {
  TriggerLevel(std::initializer_list<std::string> rows, const Legend& legend) : level(rows, legend) {
    triggers = level.get<PlatformTrigerStonesController>();
  }
  // One hit that the board let reach the trigger, then the explosion hook.
  void hit(int x, int y) {
    GameStonePtr stone = level.at(x, y);
    stone->applyExplode();
    Explosion explosion(stone);
    triggers->update(explosion);
  }
  std::string state(int x, int y) {
    const GameStonePtr& stone = level.at(x, y);
    const auto& t = *stone->platformTrigger;
    return std::string(t.activeType->stoneType->name()) + " " + std::to_string(stone->getLevel()) +
           (t.activated ? " on" : "") + (t.destroyed ? " spent" : "");
  }

  Level level;
  std::shared_ptr<PlatformTrigerStonesController> triggers;
};

TEST(TriggersTest, ButtonGoesOffOnceAfterItsHitsAndLeavesTheList) {
  TriggerLevel board({"b?R", "???"}, {{'b', trigger("platform_btn", 7, R"([{"stoneType":"red","count":3}])")}});
  Announcements heard(*board.level.wiring.dispatcher);
  ASSERT_EQ(board.triggers->stones().size(), 1u);
  EXPECT_EQ(board.state(0, 0), "red 3");
  board.hit(0, 0);
  board.hit(0, 0);
  EXPECT_TRUE(heard.ids.empty());
  board.hit(0, 0);
  EXPECT_EQ(heard.ids, std::vector<int>{7});
  EXPECT_EQ(board.state(0, 0), "red 0 on spent");
  EXPECT_TRUE(board.triggers->stones().empty());
  EXPECT_FALSE(board.triggers->doExecuteCycleEnd("CASCADE_END", 0));
  const auto& effects = board.level.at(0, 0)->listPrepareEffects;
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0][0]->effect, PrepareEffect::TRIGER);
  // A used-up button takes no more.
  Explosion again(board.level.at(0, 0));
  board.triggers->update(again);
  EXPECT_EQ(heard.ids.size(), 1u);
}

// A lever's life: each row is a hit or a cycle end and the state after it.
TEST(TriggersTest, LeverCyclesThroughItsKinds) {
  struct Step {
    char what;  // 'h' hit, 'e' cycle end
    const char* state;
    int announced;
  };
  struct Case {
    int cycles;
    std::vector<Step> steps;
  };
  const char* kinds = R"([{"stoneType":"red","count":2},{"stoneType":"blue","count":1}])";
  const std::vector<Case> cases = {
      {2,
       {{'h', "red 1", 0},
        {'h', "red 0 on", 1},
        {'h', "red 0 on", 1},  // a second hit in the same cycle does nothing
        {'e', "blue 1", 1},
        {'h', "blue 0 on spent", 2},
        {'e', "red 2 spent", 2}}},
      {0,
       {{'h', "red 1", 0},
        {'h', "red 0 on", 1},
        {'e', "blue 1", 1},
        {'h', "blue 0 on", 2},
        {'e', "red 2", 2},
        {'h', "red 1", 2},
        {'h', "red 0 on", 3},
        {'e', "blue 1", 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("cycles " + std::to_string(c.cycles));
    TriggerLevel board({"L??", "???"}, {{'L', trigger("platform_lever", 4, kinds, c.cycles)}});
    Announcements heard(*board.level.wiring.dispatcher);
    EXPECT_EQ(board.state(0, 0), "red 2");
    int row = 0;
    for (const Step& step : c.steps) {
      SCOPED_TRACE(row++);
      if (step.what == 'h') {
        board.hit(0, 0);
      } else {
        ASSERT_TRUE(board.triggers->doExecuteCycleEnd("CASCADE_END", 0));
        EXPECT_EQ(board.triggers->executeCycleEndMechanic(), "NONE");
      }
      EXPECT_EQ(board.state(0, 0), step.state);
      EXPECT_EQ(static_cast<int>(heard.ids.size()), step.announced);
    }
    // A lever stays in the list, used up or not.
    EXPECT_EQ(board.triggers->stones().size(), 1u);
  }
}

// A lever's hits leave a prepare group each, and few are played back before
// the board ends: the groups of a long board fit in the room the set-up gave.
TEST(TriggersTest, ALeversGroupsOfALongBoardStayInTheirSetUpRoom) {
  TriggerLevel board({"L??", "???"}, {{'L', trigger("platform_lever", 5, R"([{"stoneType":"red","count":1}])")}});
  const auto& groups = board.level.at(0, 0)->listPrepareEffects;
  const auto* room = groups.data();
  ASSERT_NE(room, nullptr);
  constexpr std::size_t HITS = 400;
  for (std::size_t i = 0; i < HITS; ++i) {
    board.hit(0, 0);
    board.triggers->executeCycleEndMechanic();
  }
  ASSERT_EQ(groups.size(), HITS);
  EXPECT_EQ(groups.data(), room) << "the groups outgrew the set-up's room";
  EXPECT_EQ(groups.back()[0]->effect, PrepareEffect::TRIGER);
}

// Through the explosion action: a red stone exploding next to the button
// hits it, the button goes off, and the checkers of both families count it;
// nothing of that id needs to exist for it to go off.
TEST(TriggersTest, ExplosionNextToTheTriggerSetsItOffAndTheCheckersCountIt) {
  TriggerLevel board({"Rb?", "?c?", "???"}, {{'b', trigger("platform_btn", 5, R"([{"stoneType":"red","count":1}])")},
                                              {'c', trigger("platform_btn", 6, R"([{"stoneType":"red","count":1}])")}});
  Announcements heard(*board.level.wiring.dispatcher);
  auto platforms = std::make_shared<core::controllers::platform::activation::TrigerActivationChecker>();
  auto belts = std::make_shared<core::controllers::conveyor::activation::ConveyorTrigerActivationChecker>();
  board.level.wiring.injector->injectInto(platforms);
  board.level.wiring.injector->injectInto(belts);
  core::controllers::platform::Platform platform(board.level.field->getCell(2, 2),
                                                 std::make_shared<stonesComponents::PlatformData>(Value::map({{"id", 5}})));
  core::controllers::conveyor::Conveyor belt(board.level.field->getCell(2, 1),
                                             std::make_shared<stonesComponents::ConveyorData>(Value::map({{"id", 5}})));
  platforms->addPlatforms(&platform);
  belts->add(&belt);

  board.level.explode(std::make_shared<Explosion>(board.level.at(0, 0)));
  board.level.frames(100);
  EXPECT_EQ(heard.ids, std::vector<int>{5});
  EXPECT_EQ(platforms->steps(&platform), 1);
  EXPECT_TRUE(belts->check(&belt));
  EXPECT_EQ(board.triggers->stones().size(), 1u);  // the other button is not next to the red stone
  platforms->destroy();
  belts->destroy();
}

TEST(TriggersTest, KindsThatCannotSetATriggerOffAreRefusedAtSetUp) {
  LogCapture log;
  TriggerLevel board({"bL?", "k??"},
                     {{'b', trigger("platform_btn", 1, R"([{"stoneType":"red","count":0},{"stoneType":"blue","count":2}])")},
                      {'L', trigger("platform_lever", 2, R"([{"stoneType":"no_such_kind","count":1}])", -3)},
                      {'k', trigger("platform_lever", 3, R"([{"stoneType":"green","count":1}])", -3)}});
  EXPECT_EQ(board.state(0, 0), "blue 2");
  EXPECT_EQ(board.level.at(0, 0)->platformTrigger->stoneTypes.size(), 1u);
  // The lever with no usable kind is no trigger; the one with a bad cycle
  // count recharges for ever.
  ASSERT_EQ(board.triggers->stones().size(), 2u);
  EXPECT_EQ(board.level.at(0, 1)->platformTrigger->cycles, 0);
  EXPECT_GE(log.count("invalid value"), 3);
  Explosion nothing(board.level.at(1, 0));
  board.triggers->update(nothing);  // never crashes on a trigger that was refused
}

}  // namespace
}  // namespace mechtest
