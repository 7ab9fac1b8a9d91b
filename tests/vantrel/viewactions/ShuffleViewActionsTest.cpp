// A shuffle's view: its start plays "shuffle" and stops the idle stones'
// blinking, its end starts the blinking again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vantrel/Ticker.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/timeline/actions/ShuffleEndAction.h"
#include "vantrel/game/timeline/actions/ShuffleStartAction.h"
#include "vantrel/graphics/layers/FlareLayer.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/viewactions/ViewActionsFixture.h"

namespace viewactionstest {
namespace {

using vantrel::game::timeline::actions::ShuffleEndAction;
using vantrel::game::timeline::actions::ShuffleStartAction;

// Notes the ids in the order they are asked for and plays nothing.
class HeardSounds : public vantrel::sound::SoundManager {
 public:
  void playSound(const std::string& id) override { heard.push_back(id); }
  std::vector<std::string> heard;
};

class ShuffleViewTest : public ViewActionsTest {
 protected:
  void SetUp() override {
    ViewActionsTest::SetUp();
    // The repository is a shared instance that outlives the test, so TearDown takes this sound
    // manager out again.
    vantrel::domain::M3Repository::getInstance()->soundManager(sounds);
  }
  void TearDown() override {
    vantrel::domain::M3Repository::getInstance()->soundManager(nullptr);
    ViewActionsTest::TearDown();
  }
  // Time passes in separate ticks of one second, not in one large jump.
  static void tickSeconds(int seconds) {
    for (int i = 0; i < seconds; ++i) vantrel::Ticker::getInstance()->advanceTime(1.0f);
  }
  std::shared_ptr<HeardSounds> sounds = std::make_shared<HeardSounds>();
};

TEST_F(ShuffleViewTest, TheStartSoundsAndStopsTheBlinksAndTheEndStartsThemAgain) {
  auto flare = std::make_shared<vantrel::graphics::layers::FlareLayer>();
  flare->startTimer();
  // The level gets a plain pointer, so the local shared pointer has to keep the layer alive until
  // both actions have run.
  level.flare = flare.get();
  ShuffleStartAction start({std::make_shared<vantrel::game::GameStone>(vantrel::game::StoneType::RED, 0, 0)});
  run(start);
  EXPECT_EQ(sounds->heard, std::vector<std::string>{"shuffle"});
  EXPECT_FALSE(flare->timerRunning());
  // Twice the delay is long enough for a running timer to have shown a series, so a count of 0
  // means that it really stopped.
  tickSeconds(2 * vantrel::graphics::layers::FlareLayer::DELAY_SEC);
  EXPECT_EQ(flare->seriesShown(), 0) << "no stone blinks while the board is shuffled";

  ShuffleEndAction end;
  run(end);
  EXPECT_TRUE(flare->timerRunning());
  // One delay after the restart gives exactly one series, so nothing was saved up during the
  // shuffle.
  tickSeconds(vantrel::graphics::layers::FlareLayer::DELAY_SEC);
  EXPECT_EQ(flare->seriesShown(), 1);
  EXPECT_EQ(sounds->heard.size(), 1u) << "the end is silent";
  flare->stopTimer();
}

// No flare layer is set on the level and no stones are passed, yet both actions must run through
// and the sound must be heard once.
TEST_F(ShuffleViewTest, ABoardWithoutBlinksOrStoneViewsStillSoundsTheShuffle) {
  ShuffleStartAction start({});
  run(start);
  ShuffleEndAction end;
  run(end);
  EXPECT_EQ(sounds->heard, std::vector<std::string>{"shuffle"});
}

}  // namespace
}  // namespace viewactionstest
