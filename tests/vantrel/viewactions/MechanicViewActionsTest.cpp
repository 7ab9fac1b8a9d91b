// The mechanics' view actions one by one: the waits they give the model
// steps, what a climb and a chest's landing file, a ghost drawn free of its
// spawn lock, old ghosts' views going once their animation has played.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vantrel/game/GameCell.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/data/ChestExplostionData.h"
#include "vantrel/game/data/ClimbStoneMoveData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/ChestSpawnEndViewAction.h"
#include "vantrel/game/timeline/actions/view/ChestSpawnViewAction.h"
#include "vantrel/game/timeline/actions/view/ClimbMoveViewAction.h"
#include "vantrel/game/timeline/actions/view/ConveyorMoveViewAction.h"
#include "vantrel/game/timeline/actions/view/FlowersViewCreateAction.h"
#include "vantrel/game/timeline/actions/view/GhostHideOldAction.h"
#include "vantrel/game/timeline/actions/view/GhostSpawnViewAction.h"
#include "vantrel/game/timeline/actions/view/InkwellSpawnInkViewAction.h"
#include "vantrel/game/timeline/actions/view/MoveStoneSwapActionView.h"
#include "vantrel/game/timeline/actions/view/ShowEffectAnimationAction.h"
#include "vantrel/game/timeline/actions/view/SwapblockMoveViewAction.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/stonelayer/StoneLayerFixture.h"
#include "vantrel/support/BoardFixture.h"

namespace {

using vantrel::game::GameStone;
using vantrel::game::StoneType;
using vantrel::game::timeline::BaseAction;
using namespace vantrel::game::timeline::actions::view;

// Keeps what the actions file instead of playing it.
struct FilingTimeline : vantrel::game::timeline::GameTimeline {
  // Nothing is scheduled or executed here: the action is kept with its delay, so a test sees what
  // was filed while the filed actions themselves never run.
  void addAction(ActionPtr action, float delay) override {
    filed.push_back(action);
    delays.push_back(delay);
  }
  // Returns the filed actions of one kind in filing order. The match is a dynamic cast, so classes
  // derived from T count too, and an empty result means none was filed.
  template <class T>
  std::vector<std::shared_ptr<T>> all() const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& action : filed)
      if (auto a = std::dynamic_pointer_cast<T>(action)) found.push_back(a);
    return found;
  }
  // Each call to addAction appends to both lists, so equal indexes belong together only while
  // neither list is cleared on its own.
  std::vector<ActionPtr> filed;
  std::vector<float> delays;
};

// No action here is executed or given a factory, so getDuration has to work from the constructor
// arguments alone.
TEST(MechanicViewActions, TheWaitsTheModelStepsReadFollowFromTheirDataAlone) {
  auto table = fixture::board({"R....", ".....", ".....", ".....", "....."});
  const std::shared_ptr<GameStone>& inkwell = table->getStone(0, 0);
  auto chest = std::make_shared<vantrel::game::data::ChestExplostionData>(inkwell, table->getStone(1, 1), nullptr,
                                                                          0, 1, nullptr);
  struct Case {
    const char* what;
    std::shared_ptr<BaseActionView> action;
    float seconds;
  };
  // The ink rows fix a rate of 0.192 s per cell along the straight line: 0,0 to 3,4 is 5 cells,
  // hence 0.96 s, and a zero distance gives 0. An empty list gives belts and swap blocks no wait,
  // while a climb takes 0.3 s even with an empty list.
  const Case cases[] = {
      {"a chest's item", std::make_shared<ChestSpawnViewAction>(chest), 1.5f},
      {"a climb", std::make_shared<ClimbMoveViewAction>(ClimbMoveViewAction::MoveList{}), 0.3f},
      {"ink two cells on", std::make_shared<InkwellSpawnInkViewAction>(inkwell, table->getCell(2, 0)), 0.384f},
      {"ink down a column", std::make_shared<InkwellSpawnInkViewAction>(inkwell, table->getCell(0, 4)), 0.768f},
      {"ink five cells aslant", std::make_shared<InkwellSpawnInkViewAction>(inkwell, table->getCell(3, 4)), 0.96f},
      {"ink onto its own cell", std::make_shared<InkwellSpawnInkViewAction>(inkwell, table->getCell(0, 0)), 0.f},
      {"no belts", std::make_shared<ConveyorMoveViewAction>(ConveyorMoveViewAction::List{}), 0.f},
      {"no swap blocks", std::make_shared<SwapblockMoveViewAction>(SwapblockMoveViewAction::List{}), 0.f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.action->getDuration(), c.seconds, 1e-6) << c.what;
}

TEST(MechanicViewActions, AClimberSlidesUpFromItsOldCellAndTheStoneItDisplacedSlidesDown) {
  // The model has swapped them: the climber stands at 1,0, the displaced
  // stone at 1,1, where the climber came from.
  for (const char displacedKind : {'B', '.'}) {
    SCOPED_TRACE(std::string("displaced ") + displacedKind);
    // Rows run top to bottom, so G is the climber at 1,0 and the varying letter lands at 1,1.
    auto table = fixture::board({std::string("R") + "G", std::string("Y") + displacedKind});
    auto move = std::make_shared<vantrel::game::data::ClimbStoneMoveData>(table->getStone(1, 0));
    move->stone = table->getStone(1, 1);
    // The start is the cell the climber left. Cells are 64 wide, so cell 1 has its centre at 1 *
    // 64 + 32 = 96 and cell 0 at 32: the climber slides from 96,96 to 96,32.
    move->startX = 1;
    move->startY = 1;
    FilingTimeline timeline;
    vantrel::game::timeline::ActionsFactory level;
    level.timeline = &timeline;
    ClimbMoveViewAction climb({move});
    // The factory is the climb's only link to the timeline, so it must be set before execute.
    climb.factory = &level;
    climb.execute();
    const auto slides = timeline.all<MoveStoneSwapActionView>();
    ASSERT_EQ(slides.size(), displacedKind == '.' ? 1u : 2u) << "an empty cell's placeholder does not move";
    EXPECT_EQ(slides[0]->stone(), move->climb);
    EXPECT_EQ(slides[0]->fromPoint(), foundation::geom::Point(96, 96));
    EXPECT_EQ(slides[0]->toPoint(), foundation::geom::Point(96, 32));
    // Both slides use the climb's own length, so neither outlasts the wait given to the model.
    for (const auto& slide : slides) EXPECT_FLOAT_EQ(slide->duration(), ClimbMoveViewAction::DURATION);
    if (slides.size() == 2) {
      EXPECT_EQ(slides[1]->stone(), move->stone);
      EXPECT_EQ(slides[1]->fromPoint(), foundation::geom::Point(96, 32));
      EXPECT_EQ(slides[1]->toPoint(), foundation::geom::Point(96, 96));
    }
    // With no delay on either slide the two stones start together and pass each other.
    for (float delay : timeline.delays) EXPECT_EQ(delay, 0.f);
  }
}

class ChestAndGhostViews : public stonelayertest::StoneLayerTest {
 protected:
  // Connects the action to the layer and the filing timeline, then executes it at once. The field
  // wrapper is left as the test set it, and the layer is put back on every call.
  void run(BaseAction& action) {
    level.stonesLayer = layer.get();
    level.timeline = &timeline;
    action.factory = &level;
    action.execute();
  }
  FilingTimeline timeline;
  vantrel::game::timeline::ActionsFactory level;
};

TEST_F(ChestAndGhostViews, AChestsLandingSwapsTheViewsBurstsAtTheCellAndOpensAFlower) {
  board({"RB"});
  layer->addStone(stone(0, 0));
  // The spawned stone shares cell 0,0 with the red one but is never put on the board. Views are
  // looked up by stone pointer, so the two can still be told apart.
  auto spawned = std::make_shared<GameStone>(StoneType::BLUE, 0, 0, nullptr);
  ChestSpawnEndViewAction land(spawned, stone(0, 0));
  run(land);
  EXPECT_EQ(layer->getStoneWrapper(stone(0, 0).get()), nullptr) << "the replaced stone's view goes";
  EXPECT_NE(layer->getStoneWrapper(spawned.get()), nullptr) << "the spawned stone gets one";
  const auto bursts = timeline.all<ShowEffectAnimationAction>();
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0]->assetId(), "superGemExplosion");
  EXPECT_EQ(bursts[0]->posX(), 0);
  EXPECT_EQ(bursts[0]->posY(), 0);
  EXPECT_EQ(bursts[0]->rad(), 0.f);
  EXPECT_TRUE(timeline.all<FlowersViewCreateAction>().empty()) << "a plain stone opens nothing";

  // Drops the first landing's actions so that the counts below belong to the flower alone. The
  // delays stay, as this test does not read them.
  timeline.filed.clear();
  auto flower = std::make_shared<GameStone>(StoneType::FLOWER, 1, 0, nullptr);
  ChestSpawnEndViewAction bloom(flower, stone(1, 0));
  // Wired by hand because run() would set the layer again, and this landing has to work without
  // one.
  level.stonesLayer = nullptr;
  level.timeline = &timeline;
  bloom.factory = &level;
  bloom.execute();
  ASSERT_EQ(timeline.all<ShowEffectAnimationAction>().size(), 1u);
  const auto opens = timeline.all<FlowersViewCreateAction>();
  ASSERT_EQ(opens.size(), 1u) << "without views too: the flower's own opening is filed";
  EXPECT_EQ(opens[0]->stone(), flower);
}

// Notes whether each stone it redraws is locked at that moment.
struct LockWatchingBoard : vantrel::graphics::FieldWrapper {
  // The lock is copied at the moment of the redraw; read after the action it would show only the
  // final state.
  void updateStone(const GameStone* stone) override { locked.push_back(stone->lockCombination); }
  std::vector<bool> locked;
};

TEST_F(ChestAndGhostViews, ANewGhostIsDrawnAsIfUnlockedAndKeepsItsLock) {
  board({"RB"});
  auto drawn = std::make_shared<LockWatchingBoard>();
  level.fieldWrapper = drawn.get();
  // One stone locked and one not: an action that left every lock cleared would fail on the first,
  // and one that locked them all would fail on the second.
  stone(0, 0)->lockCombination = true;
  GhostSpawnViewAction spawn({stone(0, 0), stone(1, 0)});
  run(spawn);
  EXPECT_EQ(drawn->locked, (std::vector<bool>{false, false}));
  EXPECT_TRUE(stone(0, 0)->lockCombination);
  EXPECT_FALSE(stone(1, 0)->lockCombination);
  // The board is a local of this test while the factory belongs to the fixture and outlives it, so
  // the raw pointer is cleared before the board is destroyed.
  level.fieldWrapper = nullptr;
}

TEST_F(ChestAndGhostViews, AnOldGhostsViewGoesOnceItsAnimationHasPlayed) {
  board({"RB"});
  layer->addStone(stone(0, 0));
  layer->addStone(stone(1, 0));
  // Only the first stone is listed; the second has a view as well, to show that unlisted stones
  // keep theirs.
  auto hide = std::make_shared<GhostHideOldAction>(GhostHideOldAction::StoneList{stone(0, 0)});
  run(*hide);
  EXPECT_NE(layer->getStoneWrapper(stone(0, 0).get()), nullptr) << "not before the tween clock has moved";
  // The removal has to come from the tween clock, since the filing timeline plays nothing; a step
  // of 0.05 s is enough for it.
  step(0.05f);
  EXPECT_EQ(layer->getStoneWrapper(stone(0, 0).get()), nullptr);
  EXPECT_NE(layer->getStoneWrapper(stone(1, 0).get()), nullptr) << "only the old ghosts' views go";
}

}  // namespace
