// The game's hints layer: the outline of the hinted match, bonus pairs, the
// hand over a rolling move, and the goal hint near the end of a level.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "display/display/Sprite.h"
#include "inject/reflection/ClassBuilder.h"
#include "display/particles/PDParticleSystemOptimized.h"
#include "tests/vantrel/support/DemoBoardScene.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/motion/MotionController.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"
#include "vantrel/graphics/layers/HintsLayerParticled.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/tutorial/HelpersHand.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/ui/field/interfaces/IRequirementsPanel.h"

namespace {

using namespace vantrel::game;
namespace layers = vantrel::graphics::layers;
using Goal = std::shared_ptr<requirements::LevelRequirement>;

// Goals whose progress the test sets.
class Goals : public LevelCompleteController {
 public:
  // Passes null as the second argument; the two overrides below answer from done alone and do not
  // use a counter.
  explicit Goals(GoalList goals) : LevelCompleteController(std::move(goals), nullptr) {}
  // Indexing the map inserts zero for a goal it does not hold yet, so a goal the test never set
  // counts as not begun.
  std::int32_t getCount(requirements::LevelRequirement& goal, LevelCounter*) override { return done[&goal]; }
  // Reads the same map as getCount, so the progress and the completion of a goal cannot disagree.
  bool isRequirementComplete(requirements::LevelRequirement& goal) override { return done[&goal] >= goal.getCount(); }
  // Keyed by the goal's address and owning nothing: progress must be set on the very object that
  // is in the goal list, not on an equal copy.
  std::map<const requirements::LevelRequirement*, std::int32_t> done;
};

// Without a subType the goal is told by its type alone; "bonus" with "bomb" is the pair used below
// for counting bombs.
Goal goal(const std::string& type, std::int32_t count, std::optional<std::string> subType = std::nullopt) {
  auto g = std::make_shared<requirements::LevelRequirement>();
  g->type = type;
  g->count = count;
  g->subType = std::move(subType);
  return g;
}

// Both a display object, whose scale the pulse can change, and a panel item that tells which goal
// it stands for. The layer needs both sides to pulse the items of open goals only.
class PanelItem : public lumen::display::Sprite, public vantrel::ui::field::interfaces::IRequirementsPanelItem {
 public:
  explicit PanelItem(Goal goal) : _goal(std::move(goal)) {}
  std::shared_ptr<requirements::LevelRequirement> requirement() const override { return _goal; }

 private:
  Goal _goal;
};

// Plays the field's interface and its goal panel in one object, so the layer gets from one to the
// other without a real screen.
class Screen : public vantrel::ui::field::interfaces::IGameFieldUI,
               public vantrel::ui::field::interfaces::IRequirementsPanel {
 public:
  vantrel::ui::field::interfaces::IMovesPanel* movesPanel() const override { return nullptr; }
  vantrel::ui::field::interfaces::IRequirementsPanel* requirements() const override {
    // The accessor is const but has to return a pointer that is not. The cast is well defined here
    // because the test's Screen is not a const object.
    return const_cast<Screen*>(this);
  }
  // Null past the last item. The position in items is the index of the goal, so items must be
  // added in the order of the goal list.
  lumen::display::DisplayObject* getRequirementItem(int index) const override {
    return index < static_cast<int>(items.size()) ? items[index].get() : nullptr;
  }
  std::vector<std::shared_ptr<PanelItem>> items;
};

// The game's layer, made and injected by the level, with goals and a goal
// panel of the test's.
class Probe : public layers::HintsLayerParticled {
 public:
  using HintsLayerParticled::_gameFieldUI;
  using HintsLayerParticled::_lCController;
  using HintsLayerParticled::_motionController;
  // Only counts the calls, which lets the last test see when the idle sounds fall due without
  // playing them.
  void delayedIdle() override { ++idles; }
  int idles = 0;
};
// GoalBoard hands a Probe to the level's injector, so the class is registered under its own name,
// together with the name of the layer it derives from.
INJECT_EXTERNAL_CLASS(Probe, "tests.hintlayers.Probe", "com.tramlo.vantrel.graphics.layers.HintsLayerParticled",
                      nullptr)
    .ctor<>();

// A settled level in play with a second hints layer, the probe, on the same board. The level's own
// layer is silenced, so what the tests see on the stones comes from the probe.
struct GoalBoard {
  GoalBoard() : level(7, 1) {
    level.settle();
    level.get<vantrel::graphics::FieldWrapper>()->setState("playState");
    // A replay shows no hints, and the seeded board starts as one.
    level.get<GameField>()->replay = false;
    // Otherwise the level's own layer could show its timed hint on the same stones while a test
    // measures them.
    level.get<layers::HintsLayer>()->stopTimer();
    probe = std::make_shared<Probe>();
    // Comes last: the probe receives its dependencies from a level that is already built and
    // settled.
    level.game->injector->injectInto(probe);
  }
  // Runs before the members are destroyed, so the probe lets go of the board while the level still
  // exists.
  ~GoalBoard() { probe->preDestroy(); }
  GameField& field() { return *level.get<GameField>(); }
  vantrel::graphics::StoneWrapper* wrapper(const GameStone* stone) {
    return level.get<layers::StoneLayer>()->getStoneWrapper(stone);
  }
  void step(float seconds, int frames = 1) { level.graphics.step(seconds, frames); }
  // A set drops order and duplicates: the outlines are compared by where they emit, whatever the
  // order of the edges. The exact comparison of floats works as the expected coordinates are whole
  // numbers.
  static std::set<std::pair<float, float>> points(const layers::HintsLayerParticled::System& system) {
    std::set<std::pair<float, float>> set;
    for (const auto& p : system->emitPoints()) set.emplace(p.x, p.y);
    return set;
  }

  // Declared before probe, so it is destroyed after it.
  demoboard::Level level;
  std::shared_ptr<Probe> probe;
};

TEST(GoalHints, NearCompletionByWhatIsLeftOrByTheShareDone) {
  struct Case {
    std::vector<std::pair<int, int>> goals;  // count, done
    bool near;
  };
  // What is left can be small in number or in share: 5 left of 20 is near at 75 %, and 20 left of
  // 200 is near at 90 %, but 10 left of 50 at 80 % is neither. Several goals are added up first:
  // 25 + 20 done of 30 + 20 gives 45 of 50. Nothing left is not near.
  const Case cases[] = {
      {{{20, 15}}, true},             // 5 left
      {{{50, 40}}, false},            // 10 left, 80 %
      {{{50, 46}}, true},             // 4 left
      {{{200, 180}}, true},           // 90 %
      {{{20, 20}}, false},            // all done
      {{{30, 20}, {20, 10}}, false},  // 50 / 30
      {{{30, 25}, {20, 20}}, true},   // 50 / 45
  };
  // Not injected and without a level: the question asked below needs only the goals' controller.
  Probe probe;
  for (const Case& c : cases) {
    LevelCompleteController::GoalList list;
    for (const auto& [count, done] : c.goals) list.push_back(goal("stone", count));
    // If it counted, the first case would have 5 + 30 = 35 left of 50 and would no longer be near.
    list.push_back(goal("moves", 30));  // takes no part
    Goals goals(list);
    // The moves goal was added last, so the first indices of list and c.goals match, and its own
    // progress stays zero.
    for (std::size_t i = 0; i < c.goals.size(); ++i) goals.done[list[i].get()] = c.goals[i].second;
    // A plain pointer to an object of this loop pass; the next pass replaces it, and the line
    // after the loop clears the last one.
    probe._lCController = &goals;
    EXPECT_EQ(probe.isLastRequirements(), c.near) << c.goals.front().first << " / " << c.goals.front().second;
  }
  probe._lCController = nullptr;
}

TEST(GoalHints, ABonusPairNudgesTowardsEachOtherInsideAnOutlineOfItsTwoCells) {
  GoalBoard board;
  auto& a = *board.field().getStone(2, 2);
  auto& b = *board.field().getStone(3, 2);
  a.updateStoneEffect(StoneEffect::BOMB);
  b.updateStoneEffect(StoneEffect::BOMB);
  ASSERT_TRUE(StoneEffect::isBonus(a.effect()));

  // Lists the partner only; the stone that moves is given to the combination separately.
  Combination::StoneList partner = {&b};
  auto swap = std::make_shared<Combination>(&a, Direction::RIGHT, &partner, nullptr);
  ASSERT_TRUE(board.probe->isBonus(swap));
  board.probe->show(swap, 0);
  board.step(0.05f, 3);  // the call, then a part of the first leg
  // The pair is side by side, so approaching means that the left stone goes to positive x and the
  // right one to negative x.
  EXPECT_GT(board.wrapper(&a)->view()->x(), 1.f);
  EXPECT_LT(board.wrapper(&b)->view()->x(), -1.f);
  // Top and bottom edges of both cells, the outer side of each.
  const std::set<std::pair<float, float>> horizontal = {{160, 128}, {224, 128}, {160, 192}, {224, 192}};
  // A cell is 64 wide, so (2, 2) spans 128 to 192 and (3, 2) spans 192 to 256. Edges emit from
  // their middle, here y = 128 + 32 = 160. The edge at x = 192 is shared by the two cells and has
  // no point.
  const std::set<std::pair<float, float>> vertical = {{128, 160}, {256, 160}};
  EXPECT_EQ(GoalBoard::points(board.probe->systemH()), horizontal);
  EXPECT_EQ(GoalBoard::points(board.probe->systemV()), vertical);
  board.probe->clear();
  EXPECT_TRUE(board.probe->systemH()->emitPoints().empty() && board.probe->systemV()->emitPoints().empty());
}

TEST(GoalHints, ARegularOutlineTakesTheLandingCellNotTheMovedStonesOwn) {
  GoalBoard board;
  // (1, 1) moves right onto (2, 1), matching (2, 0) and (2, 2) above and below.
  Combination::StoneList column = {board.field().getStone(2, 0).get(), board.field().getStone(2, 2).get()};
  // The list holds the two resting stones; the cell in the gap between them, (2, 1), comes from
  // the moved stone and its direction.
  auto move = std::make_shared<Combination>(board.field().getStone(1, 1).get(), Direction::RIGHT, &column, nullptr);
  ASSERT_FALSE(board.probe->isBonus(move));
  // Kept to compare with the system in use after a second show.
  auto systemH = board.probe->systemH();
  board.probe->show(move, 0);
  board.step(0.05f);
  // A column of three cells at x = 2: two side edges each, a top and a bottom.
  const std::set<std::pair<float, float>> vertical = {{128, 32}, {192, 32}, {128, 96}, {192, 96}, {128, 160}, {192, 160}};
  // Only the outer ends, y = 0 and y = 192, at the middle of the column, x = 128 + 32 = 160. The
  // edges between the three cells, y = 64 and y = 128, are left out, and so is the cell (1, 1) the
  // stone comes from.
  const std::set<std::pair<float, float>> horizontal = {{160, 0}, {160, 192}};
  EXPECT_EQ(GoalBoard::points(board.probe->systemV()), vertical);
  EXPECT_EQ(GoalBoard::points(board.probe->systemH()), horizontal);
  board.probe->clear();
  board.probe->show(move, 0);
  board.step(0.05f);
  EXPECT_EQ(board.probe->systemH(), systemH) << "the level's two systems serve every outline";
}

TEST(GoalHints, ARollingMoveGetsTheHandsSwipeAndItsIceCreamPartner) {
  GoalBoard board;
  auto& roller = *board.field().getStone(3, 3);
  auto& partner = *board.field().getStone(3, 2);
  roller.updateStoneEffect(StoneEffect::ICE_CREAM);
  partner.updateStoneEffect(StoneEffect::ICE_CREAM);
  // Both stone lists are null: the partner above is not handed over, so the hint has to arrive at
  // it from the roller and the direction.
  auto roll = std::make_shared<Combination>(&roller, Direction::TOP, nullptr, nullptr, ExplosionEffect::ICE_CREAM_ROLL);
  ASSERT_TRUE(board.probe->isRolled(roll));
  board.probe->show(roll, 0);
  board.step(0.05f);
  // An ASSERT, because the lines below dereference the hand.
  ASSERT_NE(board.probe->helpersHand(), nullptr);
  EXPECT_TRUE(board.probe->helpersHand()->shown());
  EXPECT_EQ(board.probe->helpersHand()->animation(), "swipe_up");
  // The order counts: the stone to be moved first, then its partner.
  EXPECT_EQ(board.probe->handStones(), (std::vector<GameStone*>{&roller, &partner}));
  EXPECT_TRUE(board.probe->hasHintAnimation(&partner));
  // The roll goes upwards, so a nudge would show in y.
  EXPECT_FLOAT_EQ(board.wrapper(&roller)->view()->y(), 0) << "no nudge";
  EXPECT_TRUE(board.probe->systemH()->emitPoints().empty()) << "no outline";
  // The hand is only hidden and its stones forgotten; the object itself remains, as the next line
  // still uses it.
  board.probe->clearArrow();
  EXPECT_FALSE(board.probe->helpersHand()->shown());
  EXPECT_TRUE(board.probe->handStones().empty());
}

TEST(GoalHints, TheOpenGoalsItemsAndCountersPulseAndClearRestoresTheirScale) {
  GoalBoard board;
  auto stoneGoal = goal("stone", 30);
  // Takes the kind from a stone on the board, so at least that one stone is sure to match the
  // goal.
  stoneGoal->stone = std::string(board.field().getStone(0, 0)->stoneType()->name());
  auto bombs = goal("bonus", 5, "bomb");
  auto done = goal("fish", 3);
  LevelCompleteController::GoalList list = {stoneGoal, bombs, done};
  Goals goals(list);
  // Three of three: this goal is complete, and its item must stay still while the other two pulse.
  goals.done[done.get()] = 3;
  Screen screen;
  // Keeps the order of the goal list, which getRequirementItem relies on.
  for (const auto& g : list) screen.items.push_back(std::make_shared<PanelItem>(g));
  // Plain pointers to locals of this test. The locals are destroyed before the board, whose
  // destructor still calls the probe, so both pointers are cleared at the end.
  board.probe->_lCController = &goals;
  board.probe->_gameFieldUI = &screen;
  auto& bomb = *board.field().getStone(5, 5);
  bomb.updateStoneEffect(StoneEffect::BOMB);
  auto* bombView = board.wrapper(&bomb);
  // A scale other than 1 tells a return to the stone's own scale from a plain reset to 1.
  bombView->scaleX(0.8f);
  bombView->scaleY(0.8f);

  board.probe->showRequirementHint();
  EXPECT_TRUE(board.probe->isGoalHinted(bombView));
  EXPECT_TRUE(board.probe->isGoalHinted(screen.items[0].get()));
  EXPECT_TRUE(board.probe->isGoalHinted(screen.items[1].get()));
  EXPECT_FALSE(board.probe->isGoalHinted(screen.items[2].get())) << "its goal is complete";
  const auto* sameKind = board.wrapper(board.field().getStone(0, 0).get());
  EXPECT_TRUE(board.probe->isGoalHinted(sameKind));
  // 0.3 s, well inside the pulse of 0.8 s, so the clear below interrupts it halfway.
  board.step(0.1f, 3);
  EXPECT_GT(bombView->scaleX(), 0.85f) << "grows from its own scale";
  board.probe->clear();
  EXPECT_FLOAT_EQ(bombView->scaleX(), 0.8f);
  EXPECT_FLOAT_EQ(screen.items[0]->scaleX(), 1);
  EXPECT_EQ(board.probe->goalHintCount(), 0u);

  board.probe->showRequirementHint();
  // 1.0 s, past the end of the pulse; this time nothing calls clear, so the scale must come back
  // through the pulse itself.
  board.step(0.1f, 10);
  EXPECT_EQ(board.probe->goalHintCount(), 0u) << "each pulse ends by itself after 0.8 s";
  EXPECT_FLOAT_EQ(bombView->scaleX(), 0.8f);
  board.probe->_lCController = nullptr;
  board.probe->_gameFieldUI = nullptr;
}

TEST(HintsLayer, MotionIdleSoundsWaitSixSecondsOrComeAtOnceOnTheThirdStillCycle) {
  GoalBoard board;
  auto motion = std::make_shared<core::controllers::motion::MotionController>();
  board.probe->_motionController = motion.get();
  board.probe->startTimer(5);
  // 5.9 s and then 6.1 s bracket the six seconds, although the timer was started with 5.
  board.step(0.1f, 59);
  EXPECT_EQ(board.probe->idles, 0);
  board.step(0.1f, 2);
  EXPECT_EQ(board.probe->idles, 1) << "6 s after the start";
  board.probe->stopTimer();
  // Three cycles without a move make the next start call delayedIdle inside startTimer, so no step
  // is needed before the check, and the counter goes back to zero.
  for (int i = 0; i < 3; ++i) motion->incrementCycleWithoutMove();
  board.probe->startTimer(5);
  EXPECT_EQ(board.probe->idles, 2) << "at once";
  EXPECT_EQ(motion->getCycleWithoutMove(), 0);
  board.probe->stopTimer();
  // 7 s is longer than the wait of six, so a call that was still pending would have been counted
  // by now.
  board.step(0.1f, 70);
  EXPECT_EQ(board.probe->idles, 2) << "the stop cancelled the next";
  // motion is destroyed before the board, so the probe must not keep its pointer for the board's
  // destructor.
  board.probe->_motionController = nullptr;
}

}  // namespace
