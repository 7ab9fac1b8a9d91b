// A demo level with its board on screen (headless engine): a swap that
// makes no match is shown going over and coming back, with the swap-back
// sound as it turns, while the model never leaves the stones' cells.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/vantrel/support/DemoBoardScene.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/InteractionController.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/layers/HintsLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/sound/SoundManager.h"

namespace {

using vantrel::game::Direction;
using vantrel::game::GameStonePtr;

// Keeps the ids in the order they are played, so a test can tell from the last entry what has just
// sounded.
class CountingSounds : public vantrel::sound::SoundManager {
 public:
  void playSound(const std::string& id) override { played.push_back(id); }
  std::vector<std::string> played;
};

// The sound manager sits in a singleton that both tests share, so TearDown takes it out again and
// the next test starts with its own empty list.
class DemoLevelSwapViews : public ::testing::Test {
 protected:
  void SetUp() override { vantrel::domain::M3Repository::getInstance()->soundManager(sounds); }
  void TearDown() override { vantrel::domain::M3Repository::getInstance()->soundManager(nullptr); }
  std::shared_ptr<CountingSounds> sounds = std::make_shared<CountingSounds>();
};

// Two plain stones of one colour side by side: swapping them changes nothing,
// so it can make no match.
std::pair<GameStonePtr, GameStonePtr> twins(const vantrel::game::GameField& field) {
  // Searches row by row and stops one column before the edge, so that x + 1 is still on the board.
  // If no pair is found, both pointers are null, which the caller has to check.
  for (int y = 0; y < field.height(); ++y)
    for (int x = 0; x + 1 < field.width(); ++x) {
      const GameStonePtr& a = field.getStone(x, y);
      const GameStonePtr& b = field.getStone(x + 1, y);
      if (a && b && a->isMovable() && b->isMovable() && a->stoneType() == b->stoneType() &&
          a->effect() == vantrel::game::StoneEffect::NONE && b->effect() == vantrel::game::StoneEffect::NONE &&
          a->getBlockersLevel() == 0 && b->getBlockersLevel() == 0)
        return {a, b};
    }
  return {};
}

TEST_F(DemoLevelSwapViews, ASwapWithoutAMatchGoesOverAndComesBack) {
  // The fixed level and seed give the same board in every run, so the pair found below does not
  // change.
  demoboard::Level level(1, 7);
  ASSERT_TRUE(level.settle());
  const auto [one, two] = twins(*level.game->field);
  ASSERT_TRUE(one) << "the demo level has two equal stones side by side";
  auto* layer = level.game->factory->stonesLayer;
  vantrel::graphics::StoneWrapper* view = layer->getStoneWrapper(one.get());
  ASSERT_NE(view, nullptr);
  // The view starts at home, and over is the centre of its right neighbour's cell. Both are read
  // before the drag, while the stones are at rest.
  const float home = view->x(), over = layer->cellCentre(two->posX(), two->posY()).x;
  const std::uint64_t before = level.game->hash();
  const int movesBefore = level.game->movesLeft();
  // Settling the level may have played sounds of its own; without this they would be mixed up with
  // those of the swap.
  sounds->played.clear();

  auto* input = level.game->factory->interactionController;
  ASSERT_FALSE(input->isLocked());
  level.game->drag(one, Direction::RIGHT);
  // Checked before any frame has been played, so the lock must be set by the drag itself.
  EXPECT_TRUE(input->isLocked("SWAP")) << "input waits for the stones to come back";
  float farthest = home;
  bool swappedBack = false;
  for (int frame = 0; frame < 45; ++frame) {
    level.game->displayFrame();
    // The stone ends where it began, so the end position alone could not show that it moved; the
    // farthest x can.
    farthest = std::max(farthest, view->x());
    // The flag limits the position check to the first frame in which the sound is the latest one.
    // In later frames it would still be the latest while the stone is already on its way home.
    if (!swappedBack && !sounds->played.empty() && sounds->played.back() == "13_swap_back") {
      swappedBack = true;
      EXPECT_NEAR(view->x(), over, 6) << "the sound plays as the stone turns, on the other cell";
      // Frames count from 0, so the sound may come in the 17th frame at the earliest, after the
      // stone has had time to cross.
      EXPECT_GE(frame, 16);
    }
  }
  EXPECT_TRUE(swappedBack);
  EXPECT_FALSE(input->isLocked());
  EXPECT_NEAR(farthest, over, 1);
  EXPECT_FLOAT_EQ(view->x(), home);
  EXPECT_EQ(level.game->field->getStone(one->posX(), one->posY()), one) << "the model kept the stones in place";
  // An equal hash covers more of the model than the one stone checked above, and the moves left
  // show that the failed swap cost nothing.
  EXPECT_EQ(level.game->hash(), before);
  EXPECT_EQ(level.game->movesLeft(), movesBefore);
}

TEST_F(DemoLevelSwapViews, TheHintsHideWhileAMoveCascadesAndShowOnceItSettles) {
  demoboard::Level level(1, 7);
  ASSERT_TRUE(level.settle());
  auto* hints = level.game->factory->hintsLayer;
  auto* input = level.game->factory->interactionController;
  ASSERT_NE(hints, nullptr);
  EXPECT_TRUE(hints->timerRunning) << "shown at the game's start";
  EXPECT_DOUBLE_EQ(hints->timerDelay, 5);
  ASSERT_TRUE(level.game->playRandomMove(level.random));
  // A few frames let the move's cycle begin; right after playRandomMove the timer has not had a
  // frame in which to stop.
  for (int frame = 0; frame < 3; ++frame) level.game->displayFrame();
  EXPECT_FALSE(hints->timerRunning) << "hidden while the move's cycle runs";
  ASSERT_TRUE(level.settle());
  EXPECT_TRUE(hints->timerRunning);
  EXPECT_FALSE(input->isLocked());
}

}  // namespace
