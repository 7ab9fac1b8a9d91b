#include <gtest/gtest.h>

#include <map>
#include <string>

#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/PoolConfigItem.h"
#include "vantrel/graphics/wrapperAnimators/BounceAnimator.h"
#include "vantrel/graphics/wrapperAnimators/FallAnimator.h"
#include "vantrel/support/DemoBoardScene.h"

namespace boardviewtest {
namespace {

using vantrel::graphics::pools::ArmaturePool;

std::map<std::string, std::size_t> idleArmatures(vantrel::graphics::StoneAssets& assets) {
  std::map<std::string, std::size_t> out;
  for (const std::string& id : assets.poolConfig()->ids()) out[id] = ArmaturePool::getConcretePool(id).size();
  return out;
}

// A level played with its views gives every armature back, whole: played
// again the same way, it finds every one it needs idle (none is built on the
// spot) and leaves the idle lists as long as before. Before the board view
// gave its stone views back on disposal, the second level reused armatures
// whose display parts had gone with the first board.
TEST(PooledViews, APlayedLevelReturnsEveryArmatureToItsPool) {
  demoboard::Graphics graphics;
  auto& assets = graphics.graphics->assets();
  auto play = [&](int number, int seed, int moves) {
    m3::ContentPack pack(M3_TEST_CONTENT_DIR);
    auto source = pack.load(number);
    m3::HeadlessGame::prepare(*source);
    auto game = std::make_unique<m3::HeadlessGame>(*source, number, seed);
    auto scene = std::make_unique<m3::BoardScene>(*game, *graphics.root, 0.f, 0.f);
    vantrel::game::generators::RandomGenerator random;
    random.initSeed(seed);
    for (int i = 0; i < moves && game->status() == 0 && game->playRandomMove(random); ++i) {
      game->settleDisplay({});
      for (int f = 0; f < 40; ++f) game->displayFrame();
      scene->sync();
    }
    scene.reset();
    game.reset();
  };
  // The first play grows the lists that the warm-up left short.
  play(4, 3, 3);
  const auto before = idleArmatures(assets);
  play(4, 3, 3);
  const auto after = idleArmatures(assets);
  for (const auto& [id, idle] : before) EXPECT_EQ(after.at(id), idle) << id;
  EXPECT_GT(vantrel::graphics::wrapperAnimators::FallAnimator::poolSize(), 0u) << "falls went back to their pool";
}

}  // namespace
}  // namespace boardviewtest
