#include <gtest/gtest.h>

#include "vantrel/game/Combination.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/view/BossAISwipeActionView.h"
#include "vantrel/swipe/SwipeFixture.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"

namespace swipetest {
namespace {

using StoneList = SwipeAutoAnimation::StoneList;
using Callback0 = SwipeAutoAnimation::Callback0;

// The fixture's frame, with room for rounding.
constexpr float FRAME = 0.0125f;

// Reds along (0,0) (1,0) (1,1) (2,2) (3,3).
const std::initializer_list<std::string> kBoard{
    "RRGB",
    "BRGY",
    "GBRY",
    "YGBR",
};

class Demonstration : public SwipeTest {
 protected:
  void SetUp() override {
    SwipeTest::SetUp();
    board(kBoard);
    demo->helpersHand(&hand);
  }
  std::shared_ptr<vantrel::game::Combination> combination(const StoneList& stones) {
    return std::make_shared<vantrel::game::Combination>(at(0, 0), nullptr, &stones, nullptr);
  }
  Callback0 counting(std::vector<float>& at) {
    return Callback0::lambda([this, &at] { at.push_back(clock); });
  }
  // The hand's calls from `from` on.
  std::vector<HandCall> callsFrom(float from) const {
    std::vector<HandCall> out;
    for (const HandCall& c : hand.calls)
      if (c.at >= from - 1e-4f) out.push_back(c);
    return out;
  }

  RecordingHand hand{&clock};
};

// One pass over a chain of three after the start stone, at both speeds: the
// hand rests on the start stone, slides stone by stone while the chain grows
// behind it, and the callback comes 1.45 + 5 x 0.45 s (sped up 0.1 + 5 x
// 0.1 s) after the start.
TEST_F(Demonstration, APassRestsSlidesStoneByStoneAndCompletesOnTime) {
  struct Case {
    bool speedUp;
    float start, step;
  } cases[] = {{false, 1.45f, 0.45f}, {true, 0.1f, 0.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speedUp ? "sped up" : "normal");
    hand.calls.clear();
    hand.slideTimes.clear();
    const float t0 = clock;
    std::vector<float> done;
    demo->speedUp(c.speedUp);
    const StoneList list{at(1, 0), at(1, 1), at(2, 2)};
    demo->startAnimation(combination(list), counting(done));
    ASSERT_FALSE(hand.calls.empty());
    EXPECT_EQ(hand.calls[0].what, SwipeAutoAnimation::SWIPE_START);
    EXPECT_EQ(hand.calls[0].target, wrapperAt(0, 0));
    // Before each slide the chain drawn ends where the hand has just been.
    const std::vector<std::pair<float, int>> linesAt{
        {c.start + 0.5f * c.step, 0}, {c.start + 1.5f * c.step, 0}, {c.start + 2.5f * c.step, 1},
        {c.start + 3.5f * c.step, 2}, {c.start + 4.5f * c.step, 3}};
    for (const auto& [when, count] : linesAt) {
      run(t0 + when - clock);
      EXPECT_EQ(lines()->numChildren(), count) << when;
    }
    // The tutorial look: no burst, chained stones enlarged at once.
    EXPECT_EQ(selections()->numChildren(), 0);
    EXPECT_FLOAT_EQ(wrapperAt(2, 2)->scaleX(), 1.2f);
    run(t0 + c.start + 5 * c.step + 0.2f - clock);
    ASSERT_EQ(done.size(), 1u);
    // Each wait ends on the first frame at or after its time: a chain of
    // waits may run a frame late per wait.
    EXPECT_NEAR(done[0] - t0, c.start + 5 * c.step, 6 * FRAME);
    EXPECT_EQ(hand.whats(), (std::vector<std::string>{"swipe_start", "swipe_slide", "slide", "slide", "slide", "stop"}));
    const float expectedAt[] = {0, c.start, c.start + c.step, c.start + 2 * c.step, c.start + 3 * c.step,
                                c.start + 5 * c.step};
    ASSERT_EQ(hand.calls.size(), 6u);
    for (std::size_t i = 0; i < hand.calls.size(); ++i)
      EXPECT_NEAR(hand.calls[i].at - t0, expectedAt[i], static_cast<float>(i + 1) * FRAME) << i;
    EXPECT_EQ(hand.calls[1].target, wrapperAt(0, 0));
    EXPECT_EQ(hand.calls[2].target, wrapperAt(1, 0));
    EXPECT_EQ(hand.calls[4].target, wrapperAt(2, 2));
    EXPECT_EQ(hand.slideTimes, std::vector<float>(3, c.step));
    // The end: no chain, every movable stone lit once the fade is over.
    EXPECT_EQ(lines()->numChildren(), 0);
    run(0.1f);
    EXPECT_FLOAT_EQ(wrapperAt(3, 0)->alpha(), 1.0f);
    run(1);
    EXPECT_EQ(done.size(), 1u);
  }
}

TEST_F(Demonstration, AShorterLengthChainsOnlyThatManyButKeepsTheWholeCombinationLit) {
  const StoneList list{at(1, 0), at(1, 1), at(2, 2), at(3, 3)};
  demo->startAnimation(combination(list), nullptr, false, 2);
  run(1.45f + 3 * 0.45f + 0.2f);
  EXPECT_EQ(lines()->numChildren(), 2);
  for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {1, 1}, {2, 2}, {3, 3}})
    EXPECT_FLOAT_EQ(wrapperAt(x, y)->alpha(), 1.0f) << x << "," << y;
  EXPECT_FLOAT_EQ(wrapperAt(2, 0)->alpha(), SwipeViewController::HIDE_ALPHA);
  EXPECT_FLOAT_EQ(wrapperAt(3, 3)->scaleX(), 1.0f);
  EXPECT_EQ(demo->combination()->stones()->size(), 4u);
}

TEST_F(Demonstration, ARepeatingPassRestsThenStartsAgainUntilStopped) {
  const StoneList chain{at(1, 0), at(1, 1)};
  const StoneList visible{at(0, 0), at(1, 0), at(1, 1)};
  demo->animate(at(0, 0), chain, visible, nullptr, true);
  // Last step at 1.45 + 3 x 0.45; the rest 0.45 s later.
  run(1.45f + 3 * 0.45f + 0.1f);
  EXPECT_EQ(lines()->numChildren(), 2);
  run(0.45f);
  EXPECT_EQ(lines()->numChildren(), 0);
  EXPECT_FALSE(demo->swipeStarted());
  EXPECT_EQ(hand.calls.back().what, "stop");
  run(0.2f);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_FLOAT_EQ(wrapperAt(x, y)->alpha(), 1.0f) << x << "," << y;
  // 1.75 s after the rest, the hand is back on the start stone.
  const float rest = 1.45f + 4 * 0.45f;
  run(rest + 1.75f + 0.05f - clock);
  const auto again = callsFrom(rest + 1.7f);
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[0].what, "stop");
  EXPECT_EQ(again[1].what, SwipeAutoAnimation::SWIPE_START);
  EXPECT_EQ(again[1].target, wrapperAt(0, 0));
  // Stopped during the second pass's slide: the view resets with every stone lit.
  run(1.45f + 2 * 0.45f + 0.1f);
  EXPECT_EQ(lines()->numChildren(), 1);
  demo->stop();
  EXPECT_EQ(lines()->numChildren(), 0);
  const std::size_t calls = hand.calls.size();
  run(5);
  EXPECT_EQ(hand.calls.size(), calls);
  EXPECT_FLOAT_EQ(wrapperAt(3, 0)->alpha(), 1.0f);
}

TEST_F(Demonstration, StopBeforeTheSlideLeavesTheChainViewAsItWas) {
  const StoneList drawn{at(1, 0)};
  const StoneList all{at(0, 0), at(1, 0)};
  view->updateShowed(at(0, 0), &drawn, &all, true);
  const StoneList chain{at(1, 0), at(1, 1)};
  demo->animate(at(0, 0), chain, all, nullptr, false);
  run(1);
  demo->stop();
  EXPECT_EQ(lines()->numChildren(), 1);
  EXPECT_EQ(hand.whats(), (std::vector<std::string>{"swipe_start", "stop"}));
  run(5);
  EXPECT_EQ(hand.calls.size(), 2u);
  EXPECT_EQ(lines()->numChildren(), 1);
  // Stopping without a hand still cancels what is pending.
  demo->helpersHand(nullptr);
  std::vector<float> done;
  demo->animate(at(0, 0), chain, all, counting(done), false);
  run(2);
  demo->stop();
  run(5);
  EXPECT_TRUE(done.empty());
}

// A second start while a pass runs ends that pass first: the first never
// completes, the hand only follows the second, which keeps its own timing.
TEST_F(Demonstration, StartingAgainDuringAPassCancelsThatPass) {
  std::vector<float> first, second;
  const StoneList one{at(1, 0), at(1, 1)};
  demo->startAnimation(combination(one), counting(first));
  run(2.0f);
  EXPECT_TRUE(demo->swipeStarted());
  const StoneList other{at(1, 0), at(1, 1), at(2, 2), at(3, 3)};
  demo->startAnimation(combination(other), counting(second));
  const float restart = clock;
  // The first pass's chain view is reset at once.
  EXPECT_EQ(lines()->numChildren(), 0);
  run(8);
  EXPECT_TRUE(first.empty());
  ASSERT_EQ(second.size(), 1u);
  EXPECT_NEAR(second[0] - restart, 1.45f + 6 * 0.45f, 7 * FRAME);
  const auto after = callsFrom(restart);
  std::vector<std::string> whats;
  for (const HandCall& c : after) whats.push_back(c.what);
  EXPECT_EQ(whats, (std::vector<std::string>{"stop", "swipe_start", "swipe_slide", "slide", "slide", "slide", "slide",
                                             "stop"}));
  EXPECT_EQ(after[6].target, wrapperAt(3, 3));
}

class Screen : public vantrel::ui::field::interfaces::IGameFieldUI {
 public:
  explicit Screen(vantrel::tutorial::HelpersHand* hand) : _hand(hand) {}
  vantrel::ui::field::interfaces::IMovesPanel* movesPanel() const override { return nullptr; }
  vantrel::tutorial::HelpersHand* helpersHand() const override { return _hand; }

 private:
  vantrel::tutorial::HelpersHand* _hand;
};

// The computer opponent's chain move is shown by the level's demonstration
// with the board screen's hand.
TEST_F(Demonstration, TheOpponentsChainMoveIsPlayedWithTheScreensHand) {
  RecordingHand screenHand{&clock};
  Screen screen(&screenHand);
  level->factory->gameFieldUI = &screen;
  ASSERT_EQ(level->factory->swipeAnimator, demo);
  const StoneList list{at(1, 0), at(1, 1)};
  auto action = std::make_shared<vantrel::game::timeline::actions::view::BossAISwipeActionView>(combination(list));
  action->factory = level->factory;
  action->execute();
  run(1.45f + 4 * 0.45f + 0.1f);
  EXPECT_EQ(screenHand.whats(), (std::vector<std::string>{"swipe_start", "swipe_slide", "slide", "slide", "stop"}));
  EXPECT_NEAR(screenHand.calls.back().at, 1.45f + 4 * 0.45f, 5 * FRAME);
  EXPECT_TRUE(hand.calls.empty());
  level->factory->gameFieldUI = nullptr;
}

}  // namespace
}  // namespace swipetest
