// A child explosion that runs frames after its parent still sees its tree.
#include <gtest/gtest.h>

#include <vector>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/actions/ActionsFixture.h"
#include "vantrel/game/Exploder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/cloneField/HintsManagerClone.h"

namespace actionstest {

// Notes what each scored hit knew of its tree.
class TreeScore : public ScoreController {
 public:
  struct Hit {
    GameStone* stone;
    bool root;
    const ExplosionEffect* parentEffect;
    int frame;
  };
  void addScoreForStone(const ExplosionPtr& explosion, GameStone* stone, bool calcRegular) override {
    hits.push_back({stone, calcRegular, explosion->parentEffect(), frame ? *frame : -1});
    ScoreController::addScoreForStone(explosion, stone, calcRegular);
  }
  static inline std::vector<Hit> hits;
  static inline const int* frame = nullptr;
};

INJECT_EXTERNAL_CLASS(TreeScore, "test.actions.TreeScore", "com.tramlo.vantrel.game.ScoreController", nullptr)
    .ctor<>();

namespace {

TEST(ExplodeAction, AChildInALaterFrameKeepsItsParentItsEffectAndItsScoreUntilItRan) {
  TreeScore::hits.clear();
  Level level({"RGBY", "GBYR", "YRGB", "BYRG"}, nullptr,
              [](buildertest::Wiring& w) {
                w.injector->map<ScoreController>().toType<TreeScore>();
                // Trial moves of the hint analysis would score on the board copy.
                w.injector->map<unitTest::behaviorPatterns::HintsManager>().toType<cloneField::HintsManagerClone>();
              });
  int frame = 0;
  TreeScore::frame = &frame;
  std::weak_ptr<Explosion> rootAlive;
  {
    auto root = level.factory->exploder->createExplosion(level.stone(0, 0), ExplosionEffect::BOMB);
    auto child = root->addExplosion(level.stone(3, 3));
    child->parentExplosion = root;
    auto grandchild = child->addExplosion(level.stone(2, 3));
    grandchild->parentExplosion = child;
    child->addDelaySec(0.3f);
    grandchild->addDelaySec(0.2f);
    rootAlive = root;
    level.timeline->startCycle(2);
    level.factory->exploder->createExplodeActionsRecurcive({root}, 0.1f);
  }
  while (level.timeline->currentFrame() < 100) {
    frame = level.timeline->currentFrame();
    level.timeline->playNextFrame();
  }
  TreeScore::frame = nullptr;
  ASSERT_EQ(TreeScore::hits.size(), 3u);
  EXPECT_TRUE(TreeScore::hits[0].root);
  EXPECT_EQ(TreeScore::hits[0].parentEffect, ExplosionEffect::NONE);
  for (std::size_t n : {1u, 2u}) {
    const auto& hit = TreeScore::hits[n];
    EXPECT_GT(hit.frame, TreeScore::hits[0].frame) << n;
    EXPECT_FALSE(hit.root) << n;
  }
  EXPECT_EQ(TreeScore::hits[1].parentEffect, ExplosionEffect::BOMB);
  EXPECT_EQ(TreeScore::hits[2].parentEffect, ExplosionEffect::NONE);  // the child's own effect
  // Once every node has run, nothing holds the tree any more.
  EXPECT_TRUE(rootAlive.expired());
}

TEST(DelayedExploderController, AWaitingBombGoesOffUnderTheParentOfTheHitThatWokeIt) {
  TreeScore::hits.clear();
  Level level({"RGBY", "GBYR", "YRGB", "BYRG"}, nullptr, [](buildertest::Wiring& w) {
    w.injector->map<ScoreController>().toType<TreeScore>();
    w.input->mechanicsMode(std::string("dynamic"));
  });
  GameStonePtr bomb = level.stone(2, 2);
  bomb->effect(StoneEffect::BOMB);
  ASSERT_EQ(bomb->getLevel(), 2);
  std::weak_ptr<Explosion> rootAlive;
  {
    auto root = level.factory->exploder->createExplosion(level.stone(0, 0), ExplosionEffect::HORIZONTAL);
    auto hit = root->addExplosion(bomb);
    hit->parentExplosion = root;
    rootAlive = root;
    level.timeline->startCycle(2);
    level.factory->exploder->createExplodeActionsRecurcive({root}, 0.1f);
  }
  for (int n = 0; n < 600 && level.timeline->cycleStarted(); ++n) level.timeline->playNextFrame();
  ASSERT_FALSE(level.timeline->cycleStarted());
  std::vector<TreeScore::Hit> onBomb;
  for (const auto& hit : TreeScore::hits)
    if (hit.stone == bomb.get()) onBomb.push_back(hit);
  ASSERT_EQ(onBomb.size(), 2u) << "woken, then gone off at the cascade end";
  for (const auto& hit : onBomb) {
    EXPECT_FALSE(hit.root);
    EXPECT_EQ(hit.parentEffect, ExplosionEffect::HORIZONTAL);
  }
  EXPECT_TRUE(bomb->isDestroyed());
  EXPECT_TRUE(rootAlive.expired());
}

TEST(GameTimeline, WhatIsKeptForTheCycleGoesWhenTheCycleEnds) {
  Level level({"RGBY", "GBYR", "YRGB", "BYRG"});
  std::weak_ptr<Explosion> kept;
  {
    auto parent = std::make_shared<Explosion>(level.stone(0, 0));
    kept = parent;
    level.timeline->startCycle(2);
    level.timeline->keepUntilCycleEnd(parent);
  }
  ASSERT_FALSE(kept.expired());
  for (int n = 0; n < 400 && level.timeline->cycleStarted(); ++n) level.timeline->playNextFrame();
  ASSERT_FALSE(level.timeline->cycleStarted());
  EXPECT_TRUE(kept.expired());
}

}  // namespace
}  // namespace actionstest
