// The swaps' pictures on the display clock: both views slide, a swap that
// makes nothing slides back, and wherever a move is cut short the view is
// left on its cell.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "vantrel/animators/AnimatorsFixture.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/timeline/actions/view/MoveStoneSwapActionView.h"
#include "vantrel/game/timeline/actions/view/BlockedSwapViewAction.h"
#include "vantrel/game/timeline/actions/view/DummySwapViewAction.h"
#include "vantrel/game/timeline/actions/view/MergeSwapViewAction.h"
#include "vantrel/game/timeline/actions/view/OneDummySwapViewAction.h"
#include "vantrel/game/timeline/actions/view/RegularSwapViewAction.h"
#include "vantrel/sound/SoundManager.h"

namespace animatortest {
namespace {

using namespace vantrel::game::timeline::actions::view;
using vantrel::game::Direction;
using vantrel::graphics::wrapperAnimators::StoneMoveAnimator;

using Stone = std::shared_ptr<vantrel::game::GameStone>;

struct Probe {
  float at;      // seconds after the action ran
  float first;   // x of the first stone's view (cell 0)
  float second;  // x of the second stone's view (cell 1)
};

// The action is built by a function because its stones exist only once the case's board does. The
// probes' times count from the run and must ascend, as frames are only ever added.
struct Case {
  const char* name;
  std::function<std::shared_ptr<BaseActionView>(Stone, Stone)> make;
  std::vector<Probe> probes;
};

class SwapViewsTest : public AnimatorsTest {};

TEST_F(SwapViewsTest, ViewsFollowEachKindOfSwapAndEndOnTheirCells) {
  const float one = centre(0), two = centre(1), middle = (one + two) / 2;
  // A slide has done 0.75 of its way at half its time, as an easing out does: 1 - 0.5 * 0.5 =
  // 0.75. The regular swap of 0.3 s is probed at 0.15 s; the dummy turns at 0.3 s and is half way
  // back at 0.45 s.
  const Case cases[] = {
      // The model has exchanged the stones: each view comes from the other's cell.
      {"regular",
       [](Stone a, Stone b) { return std::make_shared<RegularSwapViewAction>(a, b, 0.3f); },
       {{0, two, one}, {0.15f, two + (one - two) * 0.75f, one + (two - one) * 0.75f}, {0.7f, one, two}}},
      {"regular of no length",
       [](Stone a, Stone b) { return std::make_shared<RegularSwapViewAction>(a, b, 0); },
       {{0, one, two}}},
      {"dummy",
       [](Stone a, Stone b) { return std::make_shared<DummySwapViewAction>(a, b); },
       {{0.3f, two, one}, {0.45f, two + (one - two) * 0.75f, one + (two - one) * 0.75f}, {0.7f, one, two}}},
      {"one dummy",
       [](Stone a, Stone b) { return std::make_shared<OneDummySwapViewAction>(a, b); },
       {{0.3f, two, two}, {0.7f, one, two}}},
      {"merge",
       [](Stone a, Stone b) { return std::make_shared<MergeSwapViewAction>(a, b); },
       {{0.3f, one, two}, {0.7f, middle, middle}}},
      {"blocked to the right",
       [](Stone a, Stone) { return std::make_shared<BlockedSwapViewAction>(a, Direction::RIGHT); },
       {{0.15f, one + 10, two}, {0.4f, one, two}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    viewsOf({"RB"});
    auto action = c.make(stoneAt(0), stoneAt(1));
    run(*action);
    float played = 0;
    for (const Probe& probe : c.probes) {
      // Small frames up to the probe's time.
      while (played + 0.01f < probe.at) {
        // The loop stops up to about a frame short of the probe, and a probe at 0 plays no frame
        // at all, which shows where the action itself puts the views.
        step(0.01f);
        played += 0.01f;
      }
      SCOPED_TRACE(probe.at);
      // The tolerance takes up the frame that may be missing before the probe's time.
      EXPECT_NEAR(view(0, 0).x(), probe.first, 1.5f);
      EXPECT_NEAR(view(1, 0).x(), probe.second, 1.5f);
      // Both cells lie in row 0, whose centre is at 32, so a swap must leave y alone.
      EXPECT_FLOAT_EQ(view(0, 0).y(), 32);
    }
    step(0.5f);
    EXPECT_EQ(view(0, 0).currentAnimator(), nullptr);
    EXPECT_EQ(view(1, 0).currentAnimator(), nullptr);
    // Made a string so that the characters are compared and not the pointers.
    if (std::string(c.name) == "merge") {
      EXPECT_EQ(view(0, 0).parent(), layer->topLayer().get());
    }
    // The next case builds its views anew, so this case's layer goes first.
    layer.reset();
  }
  // Every animator went back to its pool.
  EXPECT_GE(StoneMoveAnimator::poolSize(), 2u);
}

TEST_F(SwapViewsTest, ASwapCutShortLeavesBothViewsOnTheirCells) {
  viewsOf({"RB"});
  DummySwapViewAction dummy(stoneAt(0), stoneAt(1));
  run(dummy);
  // 0.4 s in, the dummy has turned at 0.3 s and is on its way back, still well off its cell.
  step(0.1f, 4);
  ASSERT_GT(view(0, 0).x(), centre(0) + 10);
  // A fall, say, takes the first view over; the second is stopped outright.
  view(0, 0).currentAnimator(nullptr);
  layer->getStoneWrapper(stoneAt(1).get())->currentAnimator(nullptr);
  EXPECT_FLOAT_EQ(view(0, 0).x(), centre(0));
  EXPECT_FLOAT_EQ(view(1, 0).x(), centre(1));
  // This passes the dummy's end at 0.6 s: a step left over from the stopped swap would move the
  // view again here.
  step(0.1f, 5);
  EXPECT_FLOAT_EQ(view(0, 0).x(), centre(0));
  EXPECT_EQ(StoneMoveAnimator::poolSize(), 2u);
}

TEST_F(SwapViewsTest, WithoutStoneViewsNothingMoves) {
  board({"RB"});
  stonelayertest::TestLayer headless;
  // Wired to the table but given nothing for its second argument, this layer holds no wrappers, so
  // the swap finds no view for either stone.
  headless.wire(table.get(), nullptr);
  level.stonesLayer = &headless;
  RegularSwapViewAction swap(stoneAt(0), stoneAt(1), 0.3f);
  run(swap);
  // Zero here means that no animator was made and handed back either.
  EXPECT_EQ(StoneMoveAnimator::poolSize(), 0u);
  EXPECT_TRUE(headless.wrappers().empty());
}


// What the swaps' creators wait for: the swap family's own length, while the
// base's measure stays 0.
TEST_F(SwapViewsTest, TheSwapLengthsAreTheirDurrationsNotTheirDurations) {
  // The stones are null because these actions are never run; they are asked for their lengths
  // only.
  const struct {
    const char* name;
    std::shared_ptr<BaseSwapViewAction> action;
    float durration;
  } cases[] = {
      {"regular", std::make_shared<RegularSwapViewAction>(nullptr, nullptr, 1.8f), 1.8f},
      {"dummy", std::make_shared<DummySwapViewAction>(nullptr, nullptr), 0.6f},
      {"one dummy", std::make_shared<OneDummySwapViewAction>(nullptr, nullptr), 0.6f},
      {"merge", std::make_shared<MergeSwapViewAction>(nullptr, nullptr), 0.6f},
      {"blocked", std::make_shared<BlockedSwapViewAction>(nullptr, Direction::LEFT), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The two getters differ by one letter and must not be mixed up: for the dummy the first gives
    // 0.6, its 0.3 s out and 0.3 s back, and the second gives 0.
    EXPECT_FLOAT_EQ(c.action->getDurration(), c.durration);
    EXPECT_FLOAT_EQ(c.action->getDuration(), 0);
  }
}

// Notes the ids in the order they are asked for, so a test can check both which sound came and how
// often.
class CountingSounds : public vantrel::sound::SoundManager {
 public:
  void playSound(const std::string& id) override { played.push_back(id); }
  std::vector<std::string> played;
};

class SwapSoundsTest : public SwapViewsTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first and taken down last, so the recorder is installed only
    // while that fixture stands.
    SwapViewsTest::SetUp();
    vantrel::domain::M3Repository::getInstance()->soundManager(sounds);
  }
  void TearDown() override {
    // The repository is a singleton and would otherwise carry this test's recorder into the next
    // one.
    vantrel::domain::M3Repository::getInstance()->soundManager(nullptr);
    SwapViewsTest::TearDown();
  }
  std::shared_ptr<CountingSounds> sounds = std::make_shared<CountingSounds>();
};

TEST_F(SwapSoundsTest, ADummySwapSoundsOnceAsItTurnsAndAOneDummySwapNever) {
  viewsOf({"RB"});
  DummySwapViewAction dummy(stoneAt(0), stoneAt(1));
  run(dummy);
  // 29 frames end at 0.29 s, just before the turn at 0.3 s; two more reach 0.31 s and must bring
  // the sound. The 40 after that run past the end at 0.6 s.
  step(0.01f, 29);
  EXPECT_TRUE(sounds->played.empty());
  step(0.01f, 2);
  EXPECT_EQ(sounds->played, std::vector<std::string>{"13_swap_back"});
  step(0.01f, 40);
  EXPECT_EQ(sounds->played.size(), 1u);
  EXPECT_FLOAT_EQ(view(0, 0).x(), centre(0));
  EXPECT_FLOAT_EQ(view(1, 0).x(), centre(1));

  OneDummySwapViewAction one(stoneAt(0), stoneAt(1));
  run(one);
  step(0.05f, 14);
  // The one sound counted is still the dummy's; 14 steps of 0.05 s make 0.7 s, longer than the
  // whole one dummy swap.
  EXPECT_EQ(sounds->played.size(), 1u);
  EXPECT_FLOAT_EQ(view(1, 0).x(), centre(1)) << "the second stone never moved";
}

TEST_F(SwapViewsTest, OneStoneMovesBetweenItsPointsAndCallsBackOnArrival) {
  viewsOf({"RB"});
  const foundation::geom::Point from(10, 20), to(100, 40);
  MoveStoneSwapActionView move(stoneAt(0), from, to, 0.2f);
  run(move);
  EXPECT_FLOAT_EQ(view(0, 0).x(), 10);
  step(0.05f, 5);
  EXPECT_FLOAT_EQ(view(0, 0).x(), 100);
  EXPECT_FLOAT_EQ(view(0, 0).y(), 40);

  int arrived = 0;
  // This action is never run: it lends its moveStone, so its factory is set by hand.
  RegularSwapViewAction mover(stoneAt(0), stoneAt(1), 0);
  mover.factory = &level;
  auto done = foundation::Callback<void()>::lambda([&arrived] { ++arrived; });
  mover.moveStone(*stoneAt(1), from, to, 0.1f, done);
  // Half of the 0.1 s has passed, so no call yet; the next step makes 0.11 s and passes the end.
  step(0.05f);
  EXPECT_EQ(arrived, 0);
  step(0.06f);
  EXPECT_EQ(arrived, 1);
  EXPECT_FLOAT_EQ(view(1, 0).x(), 100);

  // No view: nothing moves and nothing is called.
  auto stranger = std::make_shared<vantrel::game::GameStone>(vantrel::game::StoneType::RED, 5, 0);
  // The stranger stands on no cell of the board and has no wrapper, so the count must stay at the
  // 1 from the move before.
  mover.moveStone(*stranger, from, to, 0.1f, done);
  step(0.2f);
  EXPECT_EQ(arrived, 1);
}

}  // namespace
}  // namespace animatortest
