// The swap booster exchanges two stones on the model's timeline: the
// exchange at once, the explosions of a match (or the board's unlock
// without one) 1.8 s later, the same on a board that shows nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "pollek/support/PlayedLevel.h"
#include "vantrel/booster/BonusSwapHandler.h"
#include "vantrel/game/timeline/actions/BonusSwapAction.h"
#include "vantrel/graphics/InteractionController.h"
#include "vantrel/graphics/events/InteractiveStoneMouseEvent.h"

namespace playtest {
namespace {

using vantrel::graphics::events::BoosterEvent;
using vantrel::graphics::events::InteractiveStoneMouseEvent;

void tap(PlayedLevel& played, int x, int y) {
  InteractiveStoneMouseEvent event(InteractiveStoneMouseEvent::RAW_CLICK_EVENT,
                                   foundation::geom::Point(static_cast<float>(x * 64 + 32), static_cast<float>(y * 64 + 32)),
                                   played.field->getCell(x, y));
  played.dispatcher->dispatchEvent(event);
}

void choose(PlayedLevel& played) {
  BoosterEvent event(BoosterEvent::BOOSTER, vantrel::booster::BonusSwapHandler::BOOSTER_NAME);
  played.dispatcher->dispatchEvent(event);
}

// Two regular stones of different kinds, not neighbours, whose exchange
// makes no match.
std::pair<GameStonePtr, GameStonePtr> quietPair(GameField& field) {
  for (int y1 = 0; y1 < field.height(); ++y1)
    for (int x1 = 0; x1 < field.width(); ++x1)
      for (int y2 = y1 + 2; y2 < field.height(); ++y2)
        for (int x2 = 0; x2 < field.width(); ++x2) {
          GameStonePtr a = field.getStone(x1, y1), b = field.getStone(x2, y2);
          if (!a || !b || !a->stoneType()->regular || !b->stoneType()->regular || a->stoneType() == b->stoneType() ||
              !a->isMovable() || !b->isMovable())
            continue;
          field.swap(a, b);
          const bool matches = !field.findCombinations({a, b}, false).empty();
          field.swap(a, b);
          if (!matches) return {a, b};
        }
  return {};
}

TEST(SwapBooster, WithoutAMatchTheStonesStayExchangedAndTheBoardUnlocksAfterTheSwap) {
  for (bool bare : {false, true}) {
    auto level = demoLevel(1);
    PlayedLevel played(*level, 1, 4);
    if (bare) played.field->unitTest = true;
    played.settle();
    auto [one, two] = quietPair(*played.field);
    ASSERT_TRUE(one && two);
    const int x1 = one->posX(), y1 = one->posY(), x2 = two->posX(), y2 = two->posY();
    const std::string before = m3::HeadlessGame::replayText();
    choose(played);
    tap(played, x1, y1);
    tap(played, x1, y1);  // the same stone again is no second choice
    tap(played, x2, y2);
    auto* input = played.factory->interactionController;
    const int start = played.timeline->currentFrame();
    played.step();
    EXPECT_EQ(played.field->getStone(x1, y1), two) << "exchanged at once, bare " << bare;
    EXPECT_EQ(played.field->getStone(x2, y2), one);
    int unlocked = -1;
    played.stepEach([&] {
      if (unlocked < 0 && !input->isLocked("BOOSTER")) unlocked = played.timeline->currentFrame();
    });
    if (!bare) {
      EXPECT_NEAR(unlocked - start, 180, 2) << "the lock lifts when the swap has been shown";
    }
    EXPECT_EQ(played.field->getStone(x1, y1), two);
    EXPECT_EQ(played.movesUsed(), 0) << "a booster is no move";
    EXPECT_TRUE(played.cascadeHashes.empty()) << "no cycle without a match";
    // The choice and the two taps it took, for the replay.
    const std::string records = m3::HeadlessGame::replayText().substr(before.size());
    EXPECT_EQ(records.rfind(";3,2,", 0), 0u) << records;
    EXPECT_EQ(std::count(records.begin(), records.end(), ';'), 3) << records;
  }
}

// A matching exchange explodes 1.8 s after the swap, as a booster cycle,
// and a board that shows nothing ends on the same board.
TEST(SwapBooster, AMatchExplodesAfterTheSwapTheSameWithAndWithoutViews) {
  std::vector<std::uint64_t> ends;
  for (bool bare : {false, true}) {
    auto level = demoLevel(1);
    PlayedLevel played(*level, 1, 4);
    if (bare) played.field->unitTest = true;
    played.settle();
    generators::RandomGenerator choice;
    choice.initSeed(7);
    const int scoreBefore = played.scores();
    ASSERT_TRUE(played.useSwapBooster(choice));
    const std::uint64_t swapped = [&] {
      played.step();
      return played.hash();
    }();
    // Until the swap has been shown nothing explodes.
    for (int frame = 0; frame < 100; ++frame) played.step();
    EXPECT_EQ(played.hash(), swapped) << "bare " << bare;
    EXPECT_EQ(played.scores(), scoreBefore);
    played.settle();
    EXPECT_GT(played.scores(), scoreBefore) << "the match exploded";
    EXPECT_EQ(played.cascadeHashes.size(), 1u) << "one booster cycle";
    EXPECT_EQ(played.movesUsed(), 0);
    EXPECT_FALSE(played.factory->interactionController->isLocked("BOOSTER"));
    ends.push_back(played.hash());
  }
  EXPECT_EQ(ends[0], ends[1]);
}

}  // namespace
}  // namespace playtest
