// The motion stones' view actions: the step's length and animation by its
// run mark and direction, the portal entry's length by its way, and the
// steps, passages and finishes played on the motion demo levels.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <functional>

#include "foundation/LogWatch.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/game/stonesComponents/MotionSwap.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/MotionFinishViewAction.h"
#include "vantrel/game/timeline/actions/view/MotionMoveActionView.h"
#include "vantrel/game/timeline/actions/view/MotionPortalInAction.h"
#include "vantrel/game/timeline/actions/view/MotionPortalOutAction.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/game/core/controllers/motion/MotionMove.h"
#include "vantrel/stonelayer/StoneLayerFixture.h"
#include "vantrel/support/BoardFixture.h"
#include "vantrel/support/DemoBoardScene.h"

namespace {

using vantrel::game::Direction;
using vantrel::game::GameCell;
using vantrel::game::stonesComponents::MotionSwap;
using vantrel::game::timeline::actions::view::MotionMoveActionView;
using vantrel::game::timeline::actions::view::MotionPortalInAction;

TEST(MotionStepViews, LengthAndAnimationFollowTheRunMarkAndTheDirection) {
  auto table = fixture::board({"...", "...", "..."});
  struct Case {
    int fromX, fromY, toX, toY;
    const char* mark;
    float seconds;
    const char* animation;
  };
  const Case cases[] = {
      {1, 1, 1, 0, "_start", 0.5f, "TOP_start"},  {1, 1, 2, 1, "_line", 0.37f, "RIGHT_line"},
      {1, 1, 1, 2, "_end", 0.47f, "BOTTOM_end"},  {1, 1, 0, 1, "", 0.67f, "LEFT"},
      {1, 1, 2, 1, "_sideways", 0.f, "RIGHT_sideways"},
      // Diagonal steps take their side, as the move's own direction does.
      {1, 1, 2, 0, "", 0.67f, "RIGHT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.animation);
    auto swap = std::make_shared<MotionSwap>(table->getCell(c.fromX, c.fromY), table->getCell(c.toX, c.toY),
                                             MotionSwap::MOVED);
    swap->typeLine = c.mark;
    MotionMoveActionView step(nullptr, swap, nullptr, nullptr);
    EXPECT_FLOAT_EQ(step.getDuration(), c.seconds);
    EXPECT_EQ(step.getMoveAnimation(), c.animation);
  }
}

TEST(MotionStepViews, AStepWhoseCellsGiveNoDirectionIsLoggedAndPlayedAsTop) {
  auto table = fixture::board({"...", "..."});
  auto swap = std::make_shared<MotionSwap>(table->getCell(2, 1), table->getCell(2, 1), MotionSwap::MOVED);
  swap->typeLine = "_start";
  MotionMoveActionView step(nullptr, swap, nullptr, nullptr);
  std::vector<std::string> lines;
  std::function<void(const std::string&)> previous;
  previous = foundation::setLogWatcher([&](const std::string& line) {
    lines.push_back(line);
    if (previous) previous(line);
  });
  const std::string animation = step.getMoveAnimation();
  foundation::setLogWatcher(previous);
  EXPECT_EQ(animation, "TOP_start");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Motion Move Dirrection error, SAVE Replay c1.posX: 2  c1.posY: 1  c2.posX: 2  c2.posY: 1 \n");
}

// A motion step on a stone layer: the motion stone's view slides to the next
// cell and the stone there slides back; a step begun while the previous one
// is still on its way starts where that one ends; an empty next cell has no
// view to move.
class MotionStepOnScreen : public stonelayertest::StoneLayerTest {
 protected:
  void SetUp() override {
    StoneLayerTest::SetUp();
    // The kit's pools again, with a motion stone's.
    auto config = std::make_shared<vantrel::graphics::pools::PoolConfig>();
    std::string text = "{";
    for (const char* id : {"red", "blue", "empty", "motion", "motionRIGHT"})
      text += std::string(text.size() > 1 ? "," : "") + "\"" + id +
              R"(": {"type": "fast", "armature": "gem", "animations": ["idle"], "count": 2})";
    assets.appendConfig(*config, text + "}");
    vantrel::graphics::pools::ArmaturePool::init(config);
    vantrel::graphics::pools::ArmaturePool::warmUpNext(100);
    board({"RB."});
    stone(0, 0)->stoneType(vantrel::game::StoneType::MOTION);
    layer->addStone(stone(0, 0));
    layer->addStone(stone(1, 0));
    level.stonesLayer = layer.get();
    level.fieldTable = table.get();
    level.timeline = &timeline;
    timeline.factory = &level;
    move = std::make_shared<vantrel::game::core::controllers::motion::MotionMove>(stone(0, 0));
    move->gameTimeline = &timeline;
  }
  void TearDown() override {
    move.reset();
    StoneLayerTest::TearDown();
  }
  void stepTo(int fromX, int toX, const std::shared_ptr<vantrel::game::GameStone>& next) {
    auto swap = std::make_shared<MotionSwap>(table->getCell(fromX, 0), table->getCell(toX, 0), MotionSwap::MOVED);
    auto view = std::make_shared<MotionMoveActionView>(move, swap, stone(0, 0), next);
    view->factory = &level;
    view->execute();
  }
  float x(int cellX) const { return layer->getStoneWrapper(stone(cellX, 0).get())->x(); }

  vantrel::game::timeline::GameTimeline timeline;
  vantrel::game::timeline::ActionsFactory level;
  std::shared_ptr<vantrel::game::core::controllers::motion::MotionMove> move;
};

TEST_F(MotionStepOnScreen, TheStoneSlidesToTheNextCellAndThePassedStoneSlidesBack) {
  auto* motion = layer->getStoneWrapper(stone(0, 0).get());
  auto* passed = layer->getStoneWrapper(stone(1, 0).get());
  stepTo(0, 1, stone(1, 0));
  step(0.3f);
  EXPECT_GT(motion->x(), 32.f);
  EXPECT_LT(motion->x(), 96.f);
  EXPECT_GT(passed->x(), 32.f);
  EXPECT_LT(passed->x(), 96.f);
  step(0.4f);
  EXPECT_FLOAT_EQ(motion->x(), 96.f);
  EXPECT_FLOAT_EQ(passed->x(), 32.f);
}

TEST_F(MotionStepOnScreen, AStepBegunMidwayStartsWhereThePreviousEndsAndAnEmptyCellStaysPut) {
  auto* motion = layer->getStoneWrapper(stone(0, 0).get());
  stepTo(0, 1, stone(1, 0));
  step(0.2f);
  ASSERT_LT(motion->x(), 96.f);
  stepTo(1, 2, stone(2, 0));
  EXPECT_FLOAT_EQ(motion->x(), 96.f) << "the previous step ended first";
  EXPECT_EQ(layer->getStoneWrapper(stone(2, 0).get()), nullptr);
  step(0.7f);
  EXPECT_FLOAT_EQ(motion->x(), 160.f);
}

TEST(MotionPortalViews, TheEntryLastsItsWayAtAFixedSpeed) {
  auto table = fixture::board({"...", "...", "..."});
  struct Case {
    const Direction* pivot;
    float marginX, marginY;
    float distance;
  };
  // The stone stands on the portal (1, 1) and came from (1, 2).
  const Case cases[] = {
      {nullptr, 0, -64, 128},           // the way ends a cell beyond the portal's centre
      {Direction::TOP, 0, 0, 96},       // to the portal's top edge
      {Direction::BOTTOM, 0, 0, 32},    // to its bottom edge, half a cell
      {Direction::TOP, -10, 31, 65.7647f},
  };
  for (const Case& c : cases) {
    GameCell* portal = table->getCell(1, 1);
    portal->motionData = std::make_shared<vantrel::game::stonesComponents::MotionData>();
    portal->motionData->portalPivot = c.pivot;
    auto swap = std::make_shared<MotionSwap>(table->getCell(1, 2), portal, MotionSwap::PORTAL_IN);
    auto stone = portal->getStone();
    ASSERT_TRUE(stone);
    vantrel::game::timeline::ActionsFactory level;
    level.fieldTable = table.get();
    MotionPortalInAction entry(nullptr, swap, stone, nullptr, {c.marginX, c.marginY});
    entry.factory = &level;
    EXPECT_NEAR(entry.getDistance(), c.distance, 1e-3);
    EXPECT_NEAR(entry.getDuration(), c.distance * 0.0046875f, 1e-5);
  }
}

// The motion demo levels played with their board on screen: every step
// slides the motion stone's view from its cell to the next, the stone it
// passes slides back, and the passages and finishes play; viewed play
// reaches the boards headless play reaches.
TEST(MotionViewsOnDemoLevels, StepsSlideTheViewsAndPassagesKeepHeadlessTime) {
  using Timeline = vantrel::game::timeline::GameTimeline;
  int passages = 0;
  for (int number : {30, 31}) {
    SCOPED_TRACE("level " + std::to_string(number));
    demoboard::Level level(number, 2);
    std::vector<Timeline::ViewRecord> views;
    level.game->timeline->recordViews(&views);
    ASSERT_TRUE(level.settle());
    int steps = 0, slides = 0, entries = 0, exits = 0;
    std::vector<std::uint64_t> viewed;
    for (int move = 0; move < 20 && level.game->status() == 0 && level.game->playRandomMove(level.random); ++move) {
      for (int frame = 0; frame < 20000 && (frame < 2 || level.game->busy()); ++frame) {
        const std::size_t before = views.size();
        level.game->displayFrame();
        for (std::size_t i = before; i < views.size(); ++i) {
          steps += *views[i].type == typeid(MotionMoveActionView);
          entries += *views[i].type == typeid(MotionPortalInAction);
          exits += *views[i].type == typeid(vantrel::game::timeline::actions::view::MotionPortalOutAction);
        }
        for (const auto& [stone, view] : level.scene->stones().wrappers()) {
          if (!view || stone->stoneType() != vantrel::game::StoneType::MOTION || !view->currentAnimator()) continue;
          const float cx = static_cast<float>(stone->posX() * 64 + 32), cy = static_cast<float>(stone->posY() * 64 + 32);
          // On its way towards its (new) cell, at most a cell off it.
          if (view->x() != cx || view->y() != cy) {
            ++slides;
            EXPECT_LE(std::hypot(view->x() - cx, view->y() - cy), 64.f * std::sqrt(2.f) + 1);
          }
        }
      }
      level.settle();
      viewed.push_back(level.game->hash());
    }
    level.game->timeline->recordViews(nullptr);
    EXPECT_GT(steps, 0);
    EXPECT_GT(slides, 0);
    EXPECT_GT(entries, 0) << "the demo level's road passes a portal";
    // A passage begun in the last move may still be under way.
    EXPECT_LE(exits, entries);
    passages += exits;

    // The same seeded game without a board view.
    m3::ContentPack pack(M3_TEST_CONTENT_DIR);
    auto source = pack.load(number);
    m3::HeadlessGame::prepare(*source);
    m3::HeadlessGame headless(*source, number, 2);
    vantrel::game::generators::RandomGenerator random;
    random.initSeed(2);
    ASSERT_TRUE(headless.settleDisplay({}));
    for (std::size_t move = 0; move < viewed.size(); ++move) {
      ASSERT_TRUE(headless.playRandomMove(random));
      ASSERT_TRUE(headless.settleDisplay({}));
      EXPECT_EQ(headless.hash(), viewed[move]) << "after move " << move + 1;
    }
  }
  EXPECT_GT(passages, 0) << "a stone came out of a portal";
}

}  // namespace
