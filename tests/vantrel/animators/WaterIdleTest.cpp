// The water stones' idle animation on a demo board: every 7 s one eligible
// water stone plays, each once per pass, then one tick plays nothing while
// the pass starts again; dry, amber-covered and locked ones never play.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/vantrel/support/DemoBoardScene.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/fish/WaterAnimations.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace {

using vantrel::game::GameStone;
using vantrel::game::StoneType;
namespace fish = vantrel::graphics::fish;

// Records which stone each tick picked instead of playing it.
struct Probe : fish::WaterAnimations {
  void playView(vantrel::graphics::StoneWrapper* wrapper) override { played.push_back(wrapper->stone().get()); }
  std::vector<const GameStone*> played;
};

TEST(WaterIdle, EachEligibleWaterStoneOncePerPassEverySevenSeconds) {
  demoboard::Level level(7, 1);
  level.settle();
  // The level's own water idle would play the stones dressed below.
  level.get<fish::WaterAnimations>()->stopTimer();
  vantrel::game::GameField& field = *level.get<vantrel::game::GameField>();
  auto water = [&](int x, int level) -> GameStone& {
    GameStone& stone = *field.getStone(x, 0);
    stone.stoneType(StoneType::WATER);
    stone.setLevel(level);
    return stone;
  };
  const std::set<const GameStone*> eligible = {&water(0, 1), &water(1, 2), &water(2, 1)};
  water(3, 0);
  water(4, 1).amberLevel = 1;
  water(5, 1).lockFall = true;
  water(6, 1).lockCombination = true;

  Probe probe;
  probe._field = &field;
  probe._stoneLayer = level.get<vantrel::graphics::layers::StoneLayer>().get();
  probe.initilize();
  auto seconds = [&](float total) {
    for (float t = 0; t < total - 1e-4f; t += 0.05f) level.graphics.step(0.05f);
  };
  seconds(6.9f);
  EXPECT_TRUE(probe.played.empty()) << "the first tick comes after 7 s";
  seconds(0.2f);
  ASSERT_EQ(probe.played.size(), 1u);
  seconds(14);
  ASSERT_EQ(probe.played.size(), 3u);
  EXPECT_EQ(std::set<const GameStone*>(probe.played.begin(), probe.played.end()), eligible);
  seconds(7);
  EXPECT_EQ(probe.played.size(), 3u) << "the pass is over: this tick starts a new one; played " << probe.played.back()->posX() << " lockFall " << probe.played.back()->lockFall << " comb " << probe.played.back()->lockCombination;
  // Each tick is armed when the one before fires, a frame late at most.
  seconds(7.5f);
  ASSERT_EQ(probe.played.size(), 4u);
  EXPECT_TRUE(eligible.count(probe.played.back()));
  EXPECT_EQ(probe.getDelay(), 7);
}

}  // namespace
