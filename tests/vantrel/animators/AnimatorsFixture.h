/*
 * Readies a stone layer whose stones carry skeleton armatures, and gives tests short ways to fill
 * it and run actions on it. SetUp empties the animator pools, loads the skeletons and warms the
 * armature pool from a config it builds as text. A test then calls viewsOf before run or view,
 * because viewsOf creates the views and points the level factory at the layer.
 */
#pragma once
// The stone layer's fixture with the demo stones' own armatures (they play
// "explode") and a level factory that the view actions reach it through.
#include <memory>
#include <string>

#include "display/display/BaseLayer.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/BaseAction.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/wrapperAnimators/ShuffleAnimator.h"
#include "vantrel/graphics/wrapperAnimators/StoneMoveAnimator.h"
#include "vantrel/stonelayer/StoneLayerFixture.h"

#ifndef M3_TEST_SKELETON_OUT
#error "the animator tests need M3_TEST_SKELETON_OUT"
#endif

namespace animatortest {

class AnimatorsTest : public stonelayertest::StoneLayerTest {
 protected:
  void SetUp() override {
    StoneLayerTest::SetUp();
    resetPools();
    ASSERT_TRUE(factory->loadSkeletonFiles(M3_TEST_SKELETON_OUT, "stones"));
    auto config = std::make_shared<vantrel::graphics::pools::PoolConfig>();
    std::string text = "{";
    // The text starts as one brace, so a size above 1 means an entry is already there and a comma
    // must come first.
    for (const char* id : {"red", "blue", "green", "yellow"})
      text += std::string(text.size() > 1 ? "," : "") + "\"" + id + R"(": {"type": "fast", "armature": ")" + id +
              R"(", "animations": ["idle", "select", "explode"], "count": 4})";
    assets.appendConfig(*config, text + "}");
    vantrel::graphics::pools::ArmaturePool::init(config);
    vantrel::graphics::pools::ArmaturePool::warmUpNext(100);
  }
  void TearDown() override {
    // The layer goes before the pools and the base fixture, the reverse of the order in SetUp.
    layer.reset();
    resetPools();
    StoneLayerTest::TearDown();
  }
  static void resetPools() {
    vantrel::graphics::wrapperAnimators::StoneMoveAnimator::resetPool();
    vantrel::graphics::wrapperAnimators::ShuffleAnimator::resetPool();
  }
  // A board with a view for every stone, reached through the level's factory.
  void viewsOf(std::initializer_list<std::string> rows) {
    board(rows);
    for (int y = 0; y < table->height(); ++y)
      for (int x = 0; x < table->width(); ++x)
        if (stone(x, y)) layer->addStone(stone(x, y));
    level.stonesLayer = layer.get();
  }
  void run(vantrel::game::timeline::BaseAction& action) {
    action.factory = &level;
    action.execute();
  }
  // The stone at (x, 0).
  std::shared_ptr<vantrel::game::GameStone> stoneAt(int x) const { return stone(x, 0); }
  // Dereferences the lookup unchecked, so the cell must hold a stone that viewsOf has given a
  // view.
  vantrel::graphics::StoneWrapper& view(int x, int y) { return *layer->getStoneWrapper(stone(x, y).get()); }
  static float centre(int cell) { return static_cast<float>(cell * 64 + 32); }

  vantrel::game::timeline::ActionsFactory level;
};

}  // namespace animatortest
