// The demo levels of belts through portals, moving and turning platforms
// and swap blocks, played by a seeded player with the board on screen,
// frame by frame: the cells' views travel with their cells (and through the
// portals in clip windows), every view ends each move on the cell the model
// gives, and the same games played without a view reach the same boards.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "display/display/DisplayObjectContainer.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/core/controllers/conveyor/Conveyor.h"
#include "vantrel/game/core/controllers/conveyor/ConveyorController.h"
#include "vantrel/game/core/controllers/platform/Platform.h"
#include "vantrel/game/core/controllers/platform/PlatformController.h"
#include "vantrel/game/core/controllers/swapblock/Swapblock.h"
#include "vantrel/game/core/controllers/swapblock/SwapblockController.h"
#include "vantrel/game/stonesComponents/PlatformData.h"
#include "vantrel/game/timeline/actions/view/PlatformsMoveViewAction.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/Cell.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/layers/SwapblockLayer.h"
#include "vantrel/graphics/layers/SwapblockView.h"
#include "vantrel/graphics/wrapperAnimators/CellAnimator.h"
#include "vantrel/graphics/wrapperAnimators/ContainerConveyorAnimator.h"
#include "vantrel/graphics/wrapperAnimators/TeleportCellInContainer.h"
#include "vantrel/graphics/wrapperAnimators/TeleportCellOutContainer.h"
#include "vantrel/support/DemoBoardScene.h"

namespace {

using vantrel::game::GameCell;
using vantrel::game::core::controllers::conveyor::ConveyorController;
using vantrel::game::core::controllers::platform::PlatformController;
using vantrel::game::core::controllers::swapblock::SwapblockController;
using vantrel::graphics::wrapperAnimators::TeleportCellInContainer;
using vantrel::graphics::wrapperAnimators::TeleportCellOutContainer;

// Cells are 64 units wide, so position 2 has its centre at 2 * 64 + 32 = 160.
float centre(int position) { return static_cast<float>(position * 64 + 32); }

// What the frames of the moves showed.
struct Seen {
  // Each counter grows by at most one per frame, however many views are off their places in it.
  int cellViewsOffTheirCells = 0;  // frames with a cell view between cells
  int stonesBetweenCells = 0;      // frames with a carried stone view between cells
  int passages = 0;                // frames with a portal passage's clip windows
};

// Looks at the layer's direct children only and takes a missing layer as no windows. The clip
// check sits in the count itself, so it runs on every frame that look sees and again when a move
// has ended.
int portalWindows(lumen::display::DisplayObjectContainer* layer) {
  int count = 0;
  if (!layer) return 0;
  for (int i = 0; i < layer->numChildren(); ++i) {
    auto* child = layer->getChildAt(i);
    if (dynamic_cast<TeleportCellInContainer*>(child) || dynamic_cast<TeleportCellOutContainer*>(child)) {
      ++count;
      EXPECT_TRUE(static_cast<lumen::display::Sprite*>(child)->clipRect()) << "a passage's window clips";
    }
  }
  return count;
}

// Reads one frame into the counters. It must follow the scene's sync, or it would see the
// positions of the frame before.
void look(demoboard::Level& level, Seen& seen) {
  vantrel::graphics::FieldWrapper& board = level.scene->board();
  bool off = false, between = false;
  for (const auto& [cell, view] : board._cellsLayer->cellViews()) {
    if (!view) continue;
    // The rest point comes from the view's own position on the board, and the comparison is exact:
    // the smallest shift counts as travelling.
    const auto rest = board._cellsLayer->getPoint(view->posX(), view->posY());
    if (view->x() != rest.x || view->y() != rest.y) off = true;
  }
  // Only stones held by a belt or platform animator count, so a stone that is merely falling does
  // not. Taking off the half cell leaves a multiple of 64 at rest: x = 160 gives 128 and remainder
  // 0, x = 176 gives 144 and remainder 16.
  for (const auto& [stone, view] : level.scene->stones().wrappers())
    if (view && view->currentAnimator() &&
        (dynamic_cast<vantrel::graphics::wrapperAnimators::ContainerConveyorAnimator*>(view->currentAnimator()) ||
         dynamic_cast<vantrel::graphics::wrapperAnimators::CellAnimator*>(view->currentAnimator())))
      between |= std::fmod(view->x() - 32, 64.0f) != 0 || std::fmod(view->y() - 32, 64.0f) != 0;
  seen.cellViewsOffTheirCells += off;
  seen.stonesBetweenCells += between;
  seen.passages += portalWindows(board._cellsLayer) > 0;
}

// One move of the seeded player, watched frame by frame until the level
// rests; false when there was none.
bool watchMove(demoboard::Level& level, Seen& seen) {
  // playRandomMove makes the move as well as reporting it, so the status is tested first and a
  // finished game is never played on.
  if (level.game->status() != 0 || !level.game->playRandomMove(level.random)) return false;
  // The first two frames run whatever busy and animating say, so a move that has not yet shown up
  // as activity is not taken for a finished one. The cap of 4000 ends the loop if the level never
  // rests.
  for (int frame = 0; frame < 4000 && (frame < 2 || level.game->busy() || level.scene->animating()); ++frame) {
    level.game->displayFrame();
    level.scene->sync();
    look(level, seen);
  }
  // These extra frames let leftovers run out before the positions are checked; they are not looked
  // at and add nothing to the counters.
  for (int i = 0; i < 40; ++i) level.game->displayFrame();
  level.scene->sync();
  return true;
}

// Every stone view, cell view and swap-block view on its model cell, and no
// passage left open.
void expectAllOnTheirCells(demoboard::Level& level, const std::string& where) {
  // Compares at rest what look samples in motion. The text in where only labels failures, so a
  // broken move can be told from the others.
  vantrel::game::GameField& field = *level.game->field;
  vantrel::graphics::FieldWrapper& board = level.scene->board();
  for (int y = 0; y < field.height(); ++y)
    for (int x = 0; x < field.width(); ++x) {
      const auto& stone = field.getStone(x, y);
      vantrel::graphics::StoneWrapper* view = stone ? level.scene->stones().getStoneWrapper(stone.get()) : nullptr;
      if (!view) continue;
      // A view can stand on the right spot and still be held by an animator, so its release is
      // checked apart from its position.
      EXPECT_EQ(view->currentAnimator(), nullptr) << where << " at " << x << "," << y;
      EXPECT_FLOAT_EQ(view->x(), centre(x)) << where << " stone at " << x << "," << y;
      EXPECT_FLOAT_EQ(view->y(), centre(y)) << where << " stone at " << x << "," << y;
    }
  for (const auto& [cell, view] : board._cellsLayer->cellViews()) {
    if (!view) continue;
    const auto rest = board._cellsLayer->getPoint(view->posX(), view->posY());
    // A view taken out of its container could keep the right coordinates and yet not be on screen,
    // hence the check for a parent.
    EXPECT_NE(view->parent(), nullptr) << where;
    EXPECT_FLOAT_EQ(view->x(), rest.x) << where << " cell view " << view->posX() << "," << view->posY();
    EXPECT_FLOAT_EQ(view->y(), rest.y) << where << " cell view " << view->posX() << "," << view->posY();
  }
  EXPECT_EQ(portalWindows(board._cellsLayer), 0) << where;
  // The controller is asked for only when the board has a swap-block layer; blocks without a view
  // or a current cell are passed over.
  if (auto* walls = board._swapblockLayer)
    for (const auto& block : level.get<SwapblockController>()->getSwapblocks()) {
      auto* view = walls->getSwapblockView(block.get());
      if (!view || !block->currentCell) continue;
      EXPECT_FLOAT_EQ(view->x(), centre(block->currentCell->posX())) << where;
      EXPECT_FLOAT_EQ(view->y(), centre(block->currentCell->posY())) << where;
    }
}

// The three flags say which mechanics the level has and so which of the counters must have moved,
// or stayed at zero.
struct Case {
  int level;
  int seed;
  bool belt, platform, swapblock;
};

class MechanicMoves : public ::testing::TestWithParam<Case> {};

TEST_P(MechanicMoves, ViewsTravelWithTheirCellsAndEndEachMoveOnTheModelsCell) {
  const Case c = GetParam();
  demoboard::Level level(c.level, c.seed);
  ASSERT_TRUE(level.settle());
  // Taken before the first move, to show at the end that no cell view was lost or added by the
  // passages and slides.
  const std::size_t cellViews = level.scene->board()._cellsLayer->cellViews().size();
  Seen seen;
  int moves = 0;
  // The move count is tested first, so no thirteenth move is played just to be thrown away.
  while (moves < 12 && watchMove(level, seen)) {
    ++moves;
    expectAllOnTheirCells(level, "level " + std::to_string(c.level) + " after move " + std::to_string(moves));
  }
  // With too few moves the counter checks below would say little about the mechanic.
  ASSERT_GE(moves, 3);
  EXPECT_EQ(level.scene->board()._cellsLayer->cellViews().size(), cellViews);
  if (c.belt || c.platform) {
    EXPECT_GT(seen.cellViewsOffTheirCells, 0) << "cell views travel with their cells";
    EXPECT_GT(seen.stonesBetweenCells, 0) << "carried stones slide between cells";
  }
  if (c.belt) {
    EXPECT_GT(seen.passages, 0) << "a belt through portals clips its passage";
  }
  if (c.swapblock) {
    EXPECT_EQ(seen.cellViewsOffTheirCells, 0) << "swap blocks move no cell";
  }
}

// The level number alone names each case, so two cases with the same level would clash.
INSTANTIATE_TEST_SUITE_P(DemoLevels, MechanicMoves,
                         ::testing::Values(Case{61, 5, false, true, false}, Case{62, 5, false, true, false},
                                           Case{66, 5, true, false, false}, Case{67, 5, false, false, true}),
                         [](const auto& info) { return "level_" + std::to_string(info.param.level); });

}  // namespace

namespace {

// The boards after every move, with and without the board's view.
std::vector<std::uint64_t> boards(int number, int seed, bool withView) {
  // Both ways of playing go through the same lambda with the same frame counts and seed, so the
  // view is the only difference between the two lists of hashes.
  constexpr int MOVES = 6, FRAMES_PER_MOVE = 300;
  std::vector<std::uint64_t> out;
  auto play = [&](m3::HeadlessGame& game, vantrel::game::generators::RandomGenerator& random) {
    for (int i = 0; i < FRAMES_PER_MOVE; ++i) game.displayFrame();
    for (int move = 0; move < MOVES && game.status() == 0 && game.playRandomMove(random); ++move) {
      for (int i = 0; i < FRAMES_PER_MOVE; ++i) game.displayFrame();
      // A belt loop's cascades may run longer.
      for (int i = 0; i < 6000 && game.busy(); ++i) game.displayFrame();
      // Checked before the hash is taken, since a board still in motion would make the comparison
      // depend on timing.
      EXPECT_FALSE(game.busy()) << "move " << move;
      out.push_back(game.hash());
    }
  };
  if (withView) {
    demoboard::Level level(number, seed);
    play(*level.game, level.random);
    return out;
  }
  m3::ContentPack pack(M3_TEST_CONTENT_DIR);
  auto source = pack.load(number);
  m3::HeadlessGame::prepare(*source);
  m3::HeadlessGame game(*source, number, seed);
  // The player's random numbers come from a generator of their own, seeded like the game.
  vantrel::game::generators::RandomGenerator random;
  random.initSeed(seed);
  play(game, random);
  return out;
}

TEST(MechanicMovesAgree, HeadlessAndViewedPlayReachTheSameBoardAfterEveryMove) {
  for (int number : {61, 62, 66, 67, 68}) {
    SCOPED_TRACE("level " + std::to_string(number));
    const auto bare = boards(number, 5, false);
    // Without a minimum, two empty lists would compare equal and prove nothing.
    ASSERT_GE(bare.size(), 3u);
    EXPECT_EQ(boards(number, 5, true), bare);
  }
}

TEST(MechanicMovesAgree, ABeltsTweenRunsTheTimeTheModelReservesAndEveryCellTravelsAlike) {
  m3::ContentPack pack(M3_TEST_CONTENT_DIR);
  auto source = pack.load(66);
  m3::HeadlessGame::prepare(*source);
  m3::HeadlessGame game(*source, 66, 5);
  vantrel::game::generators::RandomGenerator random;
  random.initSeed(5);
  game.settle();
  auto belts = game.injector->getInstance<ConveyorController>();
  // With exactly one belt, looking at index 0 in the loop below covers the whole level.
  ASSERT_EQ(belts->getConveyors().size(), 1u);
  int checked = 0;
  // Remembers the path item last examined, compared by address only, so a belt move that lasts
  // many frames is measured once.
  const vantrel::game::PathItem* seen = nullptr;
  for (int move = 0; move < 6 && game.status() == 0 && game.playRandomMove(random); ++move) {
    for (int frame = 0; frame < 6000 && (frame < 2 || game.busy()); ++frame) {
      game.displayFrame();
      const auto& conveyor = belts->getConveyors()[0];
      // Without a view the paths stay on the stones: a new one on the first
      // cell is a belt move just scheduled.
      const auto& stone = conveyor->union_().front()->getStone();
      if (!stone || stone->conveurMove.empty() || stone->conveurMove.front().get() == seen) continue;
      seen = stone->conveurMove.front().get();
      // The reserved time comes from the static function; the animator built next must reach the
      // same figure from its own legs.
      const double reserved = vantrel::graphics::wrapperAnimators::ContainerConveyorAnimator::getTotalTime(*conveyor);
      vantrel::graphics::wrapperAnimators::ContainerConveyorAnimator shown(conveyor, nullptr);
      shown.field = game.field.get();
      shown.initialise();
      ASSERT_EQ(shown.animators().size(), conveyor->union_().size());
      EXPECT_DOUBLE_EQ(shown.getTime(), reserved);
      // One step is a cell of 64 units at 0.007 s each, 0.448 s; two steps take 0.896 s.
      EXPECT_NEAR(reserved, 0.448 * conveyor->steps, 1e-9);
      // Each cell's own path must fill the whole time, so none covers a shorter or longer way than
      // its neighbours.
      for (const auto& cell : shown.animators()) EXPECT_DOUBLE_EQ(cell->getDistance() * 0.007, reserved);
      // With nothing to carry the cells get no animator; the tween runs as long.
      vantrel::graphics::wrapperAnimators::ContainerConveyorAnimator bare(conveyor, nullptr);
      bare.field = game.field.get();
      bare.leaveBare = true;
      bare.initialise();
      EXPECT_TRUE(bare.animators().empty());
      EXPECT_EQ(bare.getTime(), shown.getTime());
      ++checked;
    }
  }
  // Fails when no belt move was caught, as the checks in the loop would then never have run.
  EXPECT_GT(checked, 0);
}

TEST(MechanicMovesAgree, APlatformsTweensRunTheTimeTheModelReserves) {
  using vantrel::game::timeline::actions::view::PlatformsMoveViewAction;
  m3::ContentPack pack(M3_TEST_CONTENT_DIR);
  auto source = pack.load(62);
  m3::HeadlessGame::prepare(*source);
  m3::HeadlessGame game(*source, 62, 5);
  vantrel::game::generators::RandomGenerator random;
  random.initSeed(5);
  game.settle();
  auto platforms = game.injector->getInstance<PlatformController>();
  int moved = 0;
  for (int move = 0; move < 4 && game.status() == 0 && game.playRandomMove(random); ++move) {
    game.settle();
    for (const auto& platform : platforms->platforms()) {
      double longest = 0;
      for (std::size_t i = 0; i < platform->union_().size(); ++i) {
        // Built only to measure its route, so the places for views and layers stay null or empty.
        vantrel::graphics::wrapperAnimators::CellAnimator cell(
            platform->union_()[i], PlatformsMoveViewAction::getMoveList(i, *platform), platform->inTheta, nullptr,
            nullptr, {}, nullptr);
        // The time grows with the root of the distance: one cell of 64 units at speedTime 65 gives
        // 8 * 65 / 1000 = 0.52 s. The slowest cell sets the platform's time.
        longest = std::max(longest, std::sqrt(cell.getDistance()) * platform->data()->speedTime / 1000);
      }
      EXPECT_NEAR(PlatformsMoveViewAction::calcDuration(*platform), longest, 1e-6);
      EXPECT_NEAR(PlatformsMoveViewAction({platform}).getDuration(), longest, 1e-6);
      // A platform that stayed put has a time of 0, which the checks above accept; only those that
      // moved count towards the final one.
      moved += longest > 0;
    }
  }
  EXPECT_GT(moved, 0);
}

}  // namespace

namespace {

// The level may end while a belt or a platform is still moving: the moves'
// tweens run out on the display clock without reaching the board.
TEST(MechanicMovesEnd, ALevelThatEndsMidMoveLeavesTheTweensNothingToTouch) {
  // Level 66 has the belt and level 61 a platform, so both kinds of carrying animator are cut
  // short.
  for (int number : {66, 61}) {
    SCOPED_TRACE("level " + std::to_string(number));
    demoboard::Level level(number, 5);
    ASSERT_TRUE(level.settle());
    bool moving = false;
    // Both loops stop at the first frame in which a view is carried, which leaves the tween
    // running when the level is torn down.
    for (int move = 0; move < 6 && !moving && level.game->playRandomMove(level.random); ++move)
      for (int frame = 0; frame < 4000 && !moving && (frame < 2 || level.game->busy()); ++frame) {
        level.game->displayFrame();
        for (const auto& [stone, view] : level.scene->stones().wrappers())
          moving |= view && (dynamic_cast<vantrel::graphics::wrapperAnimators::ContainerConveyorAnimator*>(
                                 view->currentAnimator()) ||
                             dynamic_cast<vantrel::graphics::wrapperAnimators::CellAnimator*>(view->currentAnimator()));
      }
    ASSERT_TRUE(moving);
    // The scene goes first, then the game, while graphics stays to drive the display clock. The 60
    // steps of 0.05 s make 3 s for the orphaned tweens to run; nothing is asserted afterwards, so
    // getting through them is the test.
    level.scene.reset();
    level.game.reset();
    level.graphics.step(0.05f, 60);
  }
}

}  // namespace
