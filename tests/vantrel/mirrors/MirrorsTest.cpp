// Mirror cells: which stones are marked, the copy that makes a marked stone
// count twice, and the marks following blockers, moves and goals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/MirrorController.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/timeline/actions/ExplodeAction.h"
#include "vantrel/game/timeline/actions/UpdateMirrorStonesAction.h"
#include "vantrel/game/timeline/actions/view/UpdateStonesAction.h"
#include "vantrel/support/MechanicsLevel.h"

namespace mechtest {

// Notes what is scheduled, then schedules it.
class SpyTimeline : public timeline::GameTimeline {
 public:
  // Records the action and then lets the real timeline run it, so a test can inspect what was
  // scheduled without changing how the level plays.
  void addAction(ActionPtr action, float delay) override {
    // The pointer is copied into the record before the next line moves it on. With the two lines
    // swapped, the record could hold an empty pointer.
    added.push_back(action);
    timeline::GameTimeline::addAction(std::move(action), delay);
  }
  // Picks the recorded actions that are a T or derive from it, in the order they were scheduled.
  // The raw pointers belong to the entries of added, so use them before that list is cleared.
  template <class T>
  std::vector<T*> of() const {
    std::vector<T*> found;
    for (const auto& action : added)
      if (auto* a = dynamic_cast<T*>(action.get())) found.push_back(a);
    return found;
  }
  // Grows until a test clears it. Its entries keep finished actions alive, so they can still be
  // read after the timeline has dropped them.
  std::vector<ActionPtr> added;
};

inline const bool spyRegistered = inject::reflection::ClassBuilder<SpyTimeline>(
                                      "test.mirrors.SpyTimeline", "com.tramlo.vantrel.game.timeline.GameTimeline", nullptr)
                                      .ctor<>();

namespace {

using controllers::MirrorController;

// Cells under a mirror. The net, the key and the energy sit on the stone, while the mirror and the
// ice belong to the cell. Letters missing here, such as R and ?, come from the level helper.
const Legend MIRRORS = {{'M', R"({"red":1,"mirror":1})"},
                        {'N', R"({"red":1,"mirror":1,"netLevel":1})"},
                        {'I', R"({"red":1,"mirror":1,"ice":1})"},
                        {'K', R"({"red":1,"effect_key":1,"mirror":1})"},
                        {'E', R"({"red":1,"effect_energy":1,"mirror":1})"},
                        {'m', R"({"blue":1,"mirror":1})"}};

std::shared_ptr<requirements::LevelRequirement> goal(Value record) {
  return std::make_shared<requirements::LevelRequirement>(record);
}

// A goal of collecting stones of one kind. The goal has to stay open for its colour to be
// mirrored, so count must exceed what a test collects before it looks at a mark.
Value collect(const char* kind, int count = 5) {
  return Value::map({{"type", "stone"}, {"stone", kind}, {"count", count}});
}

struct MirrorLevel {
  MirrorLevel(std::initializer_list<std::string> rows, std::vector<Value> goals)
      : level(rows, MIRRORS, [&](vantrel::FieldBuilderDO& input) {
          for (const Value& g : goals) input.requirements.push_back(goal(g));
        }) {
    // The controller comes from the level's own injector, so it can be fetched once the level has
    // been built.
    mirrors = level.get<MirrorController>();
  }
  // Explodes the stone as a match would and lets the cascade settle.
  void explode(int x, int y) {
    level.explode(std::make_shared<Explosion>(level.at(x, y)));
    // The copy's explosion is an action on the timeline, so the second stone is counted some
    // frames after the first. Reading the counter without these frames could miss it.
    level.frames(200);
  }
  // Declared before the controller, so it is destroyed after it.
  Level level;
  std::shared_ptr<MirrorController> mirrors;
};

// The same red stone on the same mirror cell is played against five goals. With the red goal the
// counter rises by 2, one for the stone and one for its copy; with the others it rises by 1.
TEST(MirrorsTest, OnlyGoalsThatCountTheStoneMirrorIt) {
  struct Case {
    const char* name;
    Value goal;
    bool mirrored;
  };
  const std::vector<Case> cases = {
      {"red stones", collect("red"), true},
      {"blue stones", collect("blue"), false},
      {"cell colour", Value::map({{"type", "cell_color"}, {"subType", "light"}, {"count", 5}}), false},
      {"moves", Value::map({{"type", "moves"}, {"count", 5}}), false},
      // A rune goal naming a colour still never mirrors it.
      {"rune", Value::map({{"type", "rune"}, {"stone", "red"}, {"count", 3}}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MirrorLevel board({"M??", "???", "???"}, {c.goal});
    // True in the four unmarked cases as well: it depends on the board having mirror cells, not on
    // a goal that fits.
    EXPECT_TRUE(board.mirrors->canExecute());
    EXPECT_EQ(board.level.at(0, 0)->mirrored, c.mirrored);
    // The difference is compared, so the counter need not start at zero.
    const int before = board.level.counter->getValue("red");
    board.explode(0, 0);
    // The copy counts a second red stone.
    EXPECT_EQ(board.level.counter->getValue("red") - before, c.mirrored ? 2 : 1);
  }
}

// Two red stones take turns on one mirror cell. The goal of 20 stays open throughout, so the marks
// change through the swaps and the explosion alone.
TEST(MirrorsTest, AStoneMirrorsOnceAndTheMarkFollowsTheCell) {
  MirrorLevel board({"MR?", "???", "???"}, {collect("red", 20)});
  GameStonePtr first = board.level.at(0, 0);
  GameStonePtr second = board.level.at(1, 0);
  ASSERT_TRUE(first->mirrored);
  EXPECT_FALSE(second->mirrored);
  // Swapped places: the mark moves with the cell.
  board.level.field->swap(first, second);
  // The swap itself refreshes both marks; no updateStone call is needed here.
  EXPECT_FALSE(first->mirrored);
  EXPECT_TRUE(second->mirrored);
  board.level.field->swap(first, second);
  ASSERT_TRUE(first->mirrored);

  MirrorController& mirrors = *board.mirrors;
  Explosion hit(first);
  // Calling the controller directly leaves the stone on the board, so its spent state can be
  // checked on the same cell.
  mirrors.update(hit);
  EXPECT_FALSE(first->mirrored);
  EXPECT_TRUE(first->mirrorComplete);
  // The cell and the goal would still mark this stone; mirrorComplete is what prevents it.
  mirrors.updateStone(*first, false);
  EXPECT_FALSE(first->mirrored) << "a stone of one level mirrors only once";
  // Another red stone on the cell is mirrored again.
  board.level.field->swap(first, second);
  // mirrorComplete belongs to the stone, not to the cell, so the cell can mark the next stone.
  EXPECT_TRUE(second->mirrored);
}

TEST(MirrorsTest, BlockersKeepTheMarkOffUntilTheyAreGone) {
  MirrorLevel board({"NI?", "???", "???"}, {collect("red")});
  GameStonePtr netted = board.level.at(0, 0);
  GameStonePtr onIce = board.level.at(1, 0);
  EXPECT_FALSE(netted->mirrored);
  EXPECT_FALSE(onIce->mirrored);
  // The levels are written straight into the fields, which tells the controller nothing. The marks
  // change at the updateStone calls below.
  netted->netLevel = 0;
  board.level.field->getCell(1, 0)->iceLevel = 0;
  board.mirrors->updateStone(*netted);
  board.mirrors->updateStone(*onIce);
  EXPECT_TRUE(netted->mirrored);
  EXPECT_TRUE(onIce->mirrored);
}

// A moves goal mirrors no colour, so the blue stone on the third mirror cell stays unmarked, while
// the effects alone mark the first two.
TEST(MirrorsTest, KeysAndEnergyMirrorWhateverTheGoals) {
  MirrorLevel board({"KEm", "???", "???"}, {Value::map({{"type", "moves"}, {"count", 5}})});
  EXPECT_TRUE(board.level.at(0, 0)->mirrored);
  EXPECT_TRUE(board.level.at(1, 0)->mirrored);
  EXPECT_FALSE(board.level.at(2, 0)->mirrored);
}

TEST(MirrorsTest, AFinishedGoalClearsTheMarksOnRefresh) {
  MirrorLevel board({"Mm?", "???", "???"}, {collect("red", 3), collect("blue", 3)});
  ASSERT_TRUE(board.level.at(0, 0)->mirrored);
  ASSERT_TRUE(board.level.at(1, 0)->mirrored);
  // A count of 3 meets the red goal of 3. The blue goal is still open, so its mark has to survive
  // the same refresh.
  board.level.counter->setCounterValue("red", 3);
  board.level.timeline->addAction(std::make_shared<timeline::actions::UpdateMirrorStonesAction>(), 0);
  board.level.frames(2);
  EXPECT_FALSE(board.level.at(0, 0)->mirrored);
  EXPECT_TRUE(board.level.at(1, 0)->mirrored);
}

TEST(MirrorsTest, ABonusPairIsMarkedAgainstTheFreeMirrorUnderEitherStone) {
  const Legend pair = {{'r', R"({"red":1})"}, {'i', R"({"red":1,"mirror":1,"ice":1})"}};
  struct Case {
    const char* rows;
    bool mirrored;
  };
  // The mirror lies under the second stone, then under the first, then under the second with ice
  // on it. One free mirror marks both stones of the pair, and an iced one marks neither.
  for (const Case& c : {Case{"rM", true}, Case{"Mr", true}, Case{"ri", false}}) {
    SCOPED_TRACE(c.rows);
    Legend legend = MIRRORS;
    // insert keeps existing entries, so the added letters must not be in MIRRORS already.
    legend.insert(pair.begin(), pair.end());
    Level level({c.rows, "??"}, legend, [](vantrel::FieldBuilderDO& input) { input.requirements.push_back(goal(collect("red"))); });
    auto mirrors = level.get<MirrorController>();
    GameStonePtr one = level.at(0, 0);
    GameStonePtr two = level.at(1, 0);
    // Building the level has already marked the stone on M. Both marks are cleared so that the
    // checks see what superComboStones sets.
    one->mirrored = two->mirrored = false;
    mirrors->superComboStones(one.get(), two.get());
    EXPECT_EQ(one->mirrored, c.mirrored);
    EXPECT_EQ(two->mirrored, c.mirrored);
  }
}

// What a marked stone's copy carries, and when a change of mark is shown.
TEST(MirrorsTest, CopiesKeepOnlyKeyAndEnergyEffectsAndViewsFollowTheFlag) {
  Level level({"KM?", "???"}, MIRRORS, [](vantrel::FieldBuilderDO& input) { input.requirements.push_back(goal(collect("red"))); },
              0, [](inject::Injector& i) { i.map<timeline::GameTimeline>().toSingleton<SpyTimeline>(); });
  // A null result here means the mapping above did not replace the timeline, and the checks below
  // would have nothing to read.
  auto* spy = dynamic_cast<SpyTimeline*>(level.timeline);
  ASSERT_TRUE(spy);
  auto mirrors = level.get<MirrorController>();
  for (int x : {0, 1}) {
    GameStonePtr stone = level.at(x, 0);
    ASSERT_TRUE(stone->mirrored);
    // Drops what was scheduled earlier, so the single ExplodeAction expected below comes from this
    // stone's update.
    spy->added.clear();
    Explosion hit(stone);
    mirrors->update(hit);
    const auto explosions = spy->of<timeline::actions::ExplodeAction>();
    ASSERT_EQ(explosions.size(), 1u);
    const GameStonePtr& copy = explosions[0]->explosion()->stone();
    EXPECT_TRUE(copy->mirrorCopy);
    EXPECT_EQ(copy->stoneType(), StoneType::RED);
    // K passes its key on to the copy; M has no effect to pass on.
    EXPECT_EQ(copy->effect(), x == 0 ? StoneEffect::KEY : StoneEffect::NONE);
  }
  GameStonePtr other = level.at(0, 1);
  level.field->getCell(0, 1)->mirror = true;
  // The mirror flag was set by hand on a finished level, so the controller reads its source again
  // before the stone is updated.
  mirrors->setupSource();
  spy->added.clear();
  // The flag is flipped first, and the value the controller settles on is kept as the reference.
  // The test therefore need not know which stone the ? gave.
  other->mirrored = !other->mirrored;
  mirrors->updateStone(*other, false);
  const bool flag = other->mirrored;
  // With false as the second argument the mark is set but no view update is scheduled.
  EXPECT_TRUE(spy->of<timeline::actions::view::UpdateStonesAction>().empty());
  // Set to the wrong value again, so the update has a change to show and schedules exactly one
  // view action.
  other->mirrored = !flag;
  mirrors->updateStone(*other);
  EXPECT_EQ(other->mirrored, flag);
  EXPECT_EQ(spy->of<timeline::actions::view::UpdateStonesAction>().size(), 1u);
}

// The red goal would fit the red stone, so the lack of a mirror cell is what keeps the mark off,
// for the full refresh and for the single one.
TEST(MirrorsTest, ALevelWithoutMirrorsMarksNothing) {
  MirrorLevel board({"R??", "???"}, {collect("red")});
  EXPECT_FALSE(board.mirrors->canExecute());
  board.level.at(0, 0)->mirrored = false;
  board.mirrors->updateAllStones();
  board.mirrors->updateStone(*board.level.at(0, 0));
  EXPECT_FALSE(board.level.at(0, 0)->mirrored);
}

}  // namespace
}  // namespace mechtest
