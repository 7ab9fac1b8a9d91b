// The platforms' move on screen: its length is known before it runs, and the
// board view stays in its moving state (mask off, back shown, no glow) from
// the move's start until its tweens end, then comes back as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "display/display/DisplayObject.h"
#include "foundation/Value.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/core/controllers/platform/Platform.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/stonesComponents/PlatformData.h"
#include "vantrel/game/timeline/actions/view/PlatformsMoveViewAction.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/layers/BackgroundLayer.h"
#include "vantrel/graphics/layers/ClimbOutLayer.h"
#include "vantrel/graphics/layers/ColumnLayer.h"
#include "vantrel/graphics/layers/DropArrowLayer.h"
#include "vantrel/graphics/layers/RuneEscapeLayer.h"
#include "vantrel/graphics/layers/SpecialDropLayer.h"
#include "vantrel/graphics/layers/TeleportBaseLayer.h"
#include "vantrel/graphics/layers/TeleportsLayer.h"
#include "vantrel/graphics/layers/MaskLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/wrapperAnimators/CellAnimator.h"
#include "vantrel/support/BoardFixture.h"
#include "vantrel/support/DemoBoardScene.h"

namespace {

using vantrel::game::core::controllers::platform::Platform;
using vantrel::game::data::Position;
using vantrel::game::timeline::actions::view::PlatformsMoveViewAction;

// Each case fixes seconds for one shape of move. One cell takes 0.52 s, which is 8 * 0.065; two
// cells take sqrt(128) * 0.065 = 0.735 s, so twice the way costs about 1.41 times the time. With
// speedTime 100 the one-cell way takes 8 * 0.1 = 0.8 s.
TEST(PlatformMoveView, TheLengthGrowsWithTheSquareRootOfTheWayAndIsKnownBeforeItRuns) {
  auto table = fixture::board({"....", "....", "...."});
  struct Case {
    const char* name;
    // The first position of a route is where the cell stood before the move. The last one is where
    // it ends, so a route of n positions has n - 1 steps.
    std::vector<std::vector<std::pair<int, int>>> routes;  // per union cell: previous, then each step
    int speedTime;                                         // 0: the level default
    float seconds;
  };
  const Case cases[] = {
      {"one cell", {{{0, 0}, {1, 0}}}, 0, 0.52f},
      {"two cells in a line", {{{0, 0}, {1, 0}, {2, 0}}}, 0, static_cast<float>(std::sqrt(128.0) * 0.065)},
      {"the longest cell counts", {{{0, 1}, {1, 1}}, {{1, 1}, {1, 1}, {3, 1}}}, 0, 0.735391f},
      {"a cell that stays", {{{2, 2}, {2, 2}}}, 0, 0.f},
      {"a slower platform", {{{0, 0}, {0, 1}}}, 100, 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The key is left out altogether when speedTime is 0, so that the data falls back to its
    // default instead of reading a zero.
    auto data = std::make_shared<vantrel::game::stonesComponents::PlatformData>(
        c.speedTime ? foundation::Value::map({{"speedTime", c.speedTime}}) : foundation::Value::map({}));
    auto platform = std::make_shared<Platform>(table->getCell(c.routes[0][0].first, c.routes[0][0].second), data);
    // The longest route sets how many step lists all cells share. Each case has routes of at least
    // two positions, so length - 1 below cannot wrap around.
    std::size_t length = 0;
    for (const auto& route : c.routes) length = std::max(length, route.size());
    Platform::PositionList previous;
    std::vector<Platform::PositionList> steps(length - 1);
    for (const auto& route : c.routes) {
      // The union holds the cells at the routes' ends while previous holds their starts, so the
      // platform is set up as one whose cells already lie at their destinations.
      platform->addUnion(table->getCell(route.back().first, route.back().second));
      previous.push_back(std::make_shared<Position>(route[0].first, route[0].second));
      // A cell with fewer steps stands still for the rest.
      for (std::size_t s = 1; s < length; ++s) {
        // In "the longest cell counts" length is 3 and the first route has 2 positions, so for s =
        // 2 the index is min(2, 1) = 1 and the cell repeats (1, 1).
        const auto& at = route[std::min(s, route.size() - 1)];
        // Both previous and every step list are filled in route order, so index i means the same
        // cell in all of them.
        steps[s - 1].push_back(std::make_shared<Position>(at.first, at.second));
      }
    }
    // The starts and the step lists go in before the duration is asked for, since the way is
    // measured from them. The step lists are added in the order they are travelled.
    platform->setPreviousPositions(previous);
    for (auto& step : steps) platform->addMoveCandidates(step);
    // The action is neither given a factory nor executed here, so the length has to come from the
    // platform's positions and data alone.
    EXPECT_NEAR(PlatformsMoveViewAction({platform}).getDuration(), c.seconds, 1e-5);
  }
  // With no platforms there is no longest way, and the length is zero.
  EXPECT_EQ(PlatformsMoveViewAction({}).getDuration(), 0.f);
}

// The layers whose items travel with a platform are those its flags name;
// the others keep their items at their board positions.
TEST(PlatformMoveView, ThePlatformsFlagsChooseTheLayersThatTravelWithIt) {
  // A played level is needed for its real layers; the action below is only asked which of them it
  // would move.
  demoboard::Level level(62, 5);
  ASSERT_TRUE(level.settle());
  auto* factory = level.game->factory;
  ASSERT_TRUE(factory->fieldWrapper);
  const auto& all = factory->fieldWrapper->cellLayers();
  using Layer = const vantrel::graphics::layers::BaseCellLayer*;
  struct Kind {
    const char* name;
    std::vector<Layer> layers;
    // A pointer to member lets one loop switch a different flag for each kind of layer.
    bool vantrel::game::stonesComponents::PlatformData::*flag;
  };
  std::vector<Kind> kinds{
      {"drops", {factory->specialDropLayer, factory->dropArrowLayer}, &vantrel::game::stonesComponents::PlatformData::moveDrop},
      {"columns", {factory->columnLayer}, &vantrel::game::stonesComponents::PlatformData::moveColumn},
      {"rune exits", {factory->runeEscapeLayer}, &vantrel::game::stonesComponents::PlatformData::moveRuneOut},
      {"climb exits", {factory->climbOutLayer}, &vantrel::game::stonesComponents::PlatformData::moveClimbEnd},
  };
  // This layer is asked for its two halves right here, so it must exist. The other layers are only
  // stored as pointers, and a null among them is skipped in the loop below.
  if (factory->teleportsLayer)
    kinds.push_back({"teleports",
                     {factory->teleportsLayer->bottomLayer(), factory->teleportsLayer->topLayer()},
                     &vantrel::game::stonesComponents::PlatformData::moveTeleport});
  // No platform is passed because movedLayers takes the platform data as its argument. The factory
  // is set by hand since the action is not run through a timeline.
  PlatformsMoveViewAction action({});
  action.factory = factory;
  int checked = 0;
  for (const Kind& kind : kinds)
    for (bool travels : {false, true}) {
      SCOPED_TRACE(std::string(kind.name) + (travels ? " travel" : " stay"));
      // Fresh data for each run keeps every other flag at its default. The flag under test is
      // written for both values, so a default of true, as for the columns, does not hide the
      // "stay" case.
      vantrel::game::stonesComponents::PlatformData data(foundation::Value::map({}));
      data.*kind.flag = travels;
      const auto moved = action.movedLayers(data);
      for (Layer layer : kind.layers) {
        // A level need not have every layer, and only layers among the board's cell layers can be
        // judged. The count of checks below keeps the test from passing with everything skipped.
        if (!layer || std::find(all.begin(), all.end(), layer) == all.end()) continue;
        EXPECT_EQ(std::find(moved.begin(), moved.end(), layer) != moved.end(), travels);
        ++checked;
      }
    }
  EXPECT_GT(checked, 0);
  // By default only the columns travel.
  const auto byDefault = action.movedLayers(vantrel::game::stonesComponents::PlatformData(foundation::Value::map({})));
  if (factory->columnLayer && std::find(all.begin(), all.end(), factory->columnLayer) != all.end()) {
    EXPECT_NE(std::find(byDefault.begin(), byDefault.end(), factory->columnLayer), byDefault.end());
  }
  if (factory->dropArrowLayer && std::find(all.begin(), all.end(), factory->dropArrowLayer) != all.end()) {
    EXPECT_EQ(std::find(byDefault.begin(), byDefault.end(), factory->dropArrowLayer), byDefault.end());
  }
}

// Demo level 62's platforms played with the board on screen and the glow on.
TEST(PlatformMoveView, TheBoardViewMovesInItsMovingStateAndComesBackWithItsGlow) {
  demoboard::Level level(62, 5);
  ASSERT_TRUE(level.settle());
  vantrel::graphics::FieldWrapper& board = level.scene->board();
  ASSERT_TRUE(board._maskLayer);
  int movingFrames = 0;
  // The conditions are tested from left to right, so once a platform has moved no further random
  // move is played and the board stays as that move left it.
  for (int move = 0; move < 6 && movingFrames == 0 && level.game->playRandomMove(level.random); ++move) {
    // The glow is switched on before each move, so that its absence while moving and its return
    // afterwards can both be seen.
    board.showGlow();
    // The first two frames are played even if the level is not busy yet; after that the loop ends
    // when the level rests, or at 4000 frames.
    for (int frame = 0; frame < 4000 && (frame < 2 || level.game->busy()); ++frame) {
      level.game->displayFrame();
      bool moving = false;
      // A stone view driven by a CellAnimator is taken as the sign that a platform is carrying it
      // in this frame.
      for (const auto& [stone, view] : level.scene->stones().wrappers())
        moving |= view && dynamic_cast<vantrel::graphics::wrapperAnimators::CellAnimator*>(view->currentAnimator());
      if (!moving) continue;
      ++movingFrames;
      EXPECT_FALSE(board.glowShowed());
      EXPECT_FALSE(board._maskLayer->getMaskVisible());
      if (board._backgroundLayer) { EXPECT_TRUE(board._backgroundLayer->visible()); }
    }
    level.settle();
  }
  // Without this check the loop could end with no moving frame at all, and the expectations inside
  // it would never have been tried.
  ASSERT_GT(movingFrames, 0) << "a platform moved";
  EXPECT_TRUE(board.glowShowed());
  EXPECT_TRUE(board._maskLayer->getMaskVisible());
  if (board._backgroundLayer) { EXPECT_FALSE(board._backgroundLayer->visible()); }
}

}  // namespace
