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
  // The stone pointer serves for comparing identity; the struct does not keep the stone alive.
  struct Hit {
    GameStone* stone;
    bool root;
    const ExplosionEffect* parentEffect;
    int frame;
  };
  // The parent's effect is read at the moment of scoring, since the tree may be gone by the time a
  // test looks at the hits. Passing the call on keeps the normal scoring working.
  void addScoreForStone(const ExplosionPtr& explosion, GameStone* stone, bool calcRegular) override {
    hits.push_back({stone, calcRegular, explosion->parentEffect(), frame ? *frame : -1});
    ScoreController::addScoreForStone(explosion, stone, calcRegular);
  }
  // Static because the injector creates the TreeScore and the tests hold no pointer to it. The
  // list outlives each Level, so a test must clear it before it starts.
  static inline std::vector<Hit> hits;
  // Points at a local variable of the running test, so it must be set back to null before that
  // variable goes out of scope. While it is null, hits carry frame -1.
  static inline const int* frame = nullptr;
};

// Registers the class with its base, so that the injector can build it wherever a ScoreController
// is asked for.
INJECT_EXTERNAL_CLASS(TreeScore, "test.actions.TreeScore", "com.tramlo.vantrel.game.ScoreController", nullptr)
    .ctor<>();

namespace {

TEST(ExplodeAction, AChildInALaterFrameKeepsItsParentItsEffectAndItsScoreUntilItRan) {
  TreeScore::hits.clear();
  Level level({"RGBY", "GBYR", "YRGB", "BYRG"}, nullptr,
              [](buildertest::Wiring& w) {
                // The mapping is replaced in the wiring callback, so the level is built with the
                // recording controller from the start.
                w.injector->map<ScoreController>().toType<TreeScore>();
                // Trial moves of the hint analysis would score on the board copy.
                w.injector->map<unitTest::behaviorPatterns::HintsManager>().toType<cloneField::HintsManagerClone>();
              });
  int frame = 0;
  TreeScore::frame = &frame;
  std::weak_ptr<Explosion> rootAlive;
  {
    // The shared pointers live only inside this block. After it, the filed actions must keep the
    // tree alive by themselves, because the links from child to parent are weak.
    auto root = level.factory->exploder->createExplosion(level.stone(0, 0), ExplosionEffect::BOMB);
    auto child = root->addExplosion(level.stone(3, 3));
    child->parentExplosion = root;
    auto grandchild = child->addExplosion(level.stone(2, 3));
    grandchild->parentExplosion = child;
    child->addDelaySec(0.3f);
    // Shorter than the 0.3 s of its parent, and yet the grandchild is expected last: the child's
    // delay counts towards it as well.
    grandchild->addDelaySec(0.2f);
    rootAlive = root;
    level.timeline->startCycle(2);
    level.factory->exploder->createExplodeActionsRecurcive({root}, 0.1f);
  }
  while (level.timeline->currentFrame() < 100) {
    // Taken before the frame is played, so a hit notes the number of the frame it runs in.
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
  // The hits come in the order root, child, grandchild. The child sees the BOMB of the root,
  // although the root ran in an earlier frame.
  EXPECT_EQ(TreeScore::hits[1].parentEffect, ExplosionEffect::BOMB);
  EXPECT_EQ(TreeScore::hits[2].parentEffect, ExplosionEffect::NONE);  // the child's own effect
  // Once every node has run, nothing holds the tree any more.
  EXPECT_TRUE(rootAlive.expired());
}

// Nodes filed one after the other under one frame share an action, which
// runs them in filing order in that frame; anything filed under the frame
// in between keeps them apart. Either way the hits come as separate actions
// would bring them.
TEST(ExplodeAction, NodesFiledInARowUnderOneFrameShareAnActionAndRunInFilingOrder) {
  struct Case {
    const char* name;
    bool lockFallFirst;  // the first child locks the fall: its unlock is filed after it
    // In the plain tree the late node has one action and the other three share one, which makes 2.
    // With the fall lock, the unlock filed after the first child separates it from the rest: first
    // child, unlock, late node, and one action for the second child and the root, which makes 4.
    int actions;         // explode and unlock actions filed
  };
  const Case cases[] = {
      {"plain tree", false, 2},
      {"an unlock filed in between", true, 4},
  };
  for (const Case& c : cases) {
    TreeScore::hits.clear();
    Level level({"RGBY", "GBYR", "YRGB", "BYRG"}, nullptr, [](buildertest::Wiring& w) {
      w.injector->map<ScoreController>().toType<TreeScore>();
      w.injector->map<unitTest::behaviorPatterns::HintsManager>().toType<cloneField::HintsManagerClone>();
    });
    int frame = 0;
    TreeScore::frame = &frame;
    std::weak_ptr<Explosion> rootAlive;
    level.timeline->startCycle(2);
    // Each waiting action holds one cycle lock, so the rise of this count tells how many were
    // filed.
    const int locksBefore = level.timeline->cycleLockCount();
    // In the order they are filed: children before their parent.
    const std::vector<GameStone*> filed = {level.stone(0, 0).get(), level.stone(2, 1).get(),
                                           level.stone(2, 0).get(), level.stone(1, 0).get()};
    {
      auto root = level.factory->exploder->createExplosion(level.stone(1, 0), ExplosionEffect::NONE);
      // This effect makes the first child lock the fall and thereby file an unlock of its own.
      auto first = root->addExplosion(level.stone(0, 0), c.lockFallFirst ? ExplosionEffect::ICE_CREAM_SUPER : nullptr);
      first->parentExplosion = root;
      auto second = root->addExplosion(level.stone(2, 0));
      second->parentExplosion = root;
      // Filed between the two children, under a later frame.
      auto late = second->addExplosion(level.stone(2, 1));
      late->parentExplosion = second;
      // Puts the node under a later frame, so it is filed between the others without breaking
      // their row.
      late->addDelaySec(0.2f);
      rootAlive = root;
      level.factory->exploder->createExplodeActionsRecurcive({root}, 0.1f);
    }
    // The fall lock's own lock runs at once; its unlock waits.
    EXPECT_EQ(level.timeline->cycleLockCount() - locksBefore, c.actions) << c.name;
    while (level.timeline->currentFrame() < 100) {
      frame = level.timeline->currentFrame();
      level.timeline->playNextFrame();
    }
    TreeScore::frame = nullptr;
    ASSERT_EQ(TreeScore::hits.size(), 4u) << c.name;
    const std::vector<GameStone*> order = {TreeScore::hits[0].stone, TreeScore::hits[1].stone,
                                           TreeScore::hits[2].stone, TreeScore::hits[3].stone};
    // Index 1 is the late node at (2, 1), so it moves from second in filing order to last in
    // running order: 0, 2, 3, 1.
    EXPECT_EQ(order, (std::vector<GameStone*>{filed[0], filed[2], filed[3], filed[1]})) << c.name;
    EXPECT_EQ(TreeScore::hits[0].frame, TreeScore::hits[1].frame) << c.name;
    EXPECT_EQ(TreeScore::hits[1].frame, TreeScore::hits[2].frame) << c.name;
    EXPECT_GT(TreeScore::hits[3].frame, TreeScore::hits[2].frame) << c.name;
    // The root comes third because children are filed before their parent.
    EXPECT_TRUE(TreeScore::hits[2].root) << c.name;
    EXPECT_EQ(TreeScore::hits[3].parentEffect, ExplosionEffect::NONE) << c.name;
    // Locks taken for filed actions must all be given back, or the cycle could not end.
    EXPECT_EQ(level.timeline->cycleLockCount(), 0) << c.name;
    EXPECT_TRUE(rootAlive.expired()) << c.name;
  }
}

TEST(DelayedExploderController, AWaitingBombGoesOffUnderTheParentOfTheHitThatWokeIt) {
  TreeScore::hits.clear();
  Level level({"RGBY", "GBYR", "YRGB", "BYRG"}, nullptr, [](buildertest::Wiring& w) {
    w.injector->map<ScoreController>().toType<TreeScore>();
    // The mode has to be set before the level is built; the bomb's two levels checked below belong
    // to this setup.
    w.input->mechanicsMode(std::string("dynamic"));
  });
  GameStonePtr bomb = level.stone(2, 2);
  bomb->effect(StoneEffect::BOMB);
  // The test needs a bomb that survives its first hit: one level goes when it is woken, the other
  // when it goes off.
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
  // The waiting bomb must go off before the cycle closes, so running until the cycle ends covers
  // both hits.
  for (int n = 0; n < 600 && level.timeline->cycleStarted(); ++n) level.timeline->playNextFrame();
  ASSERT_FALSE(level.timeline->cycleStarted());
  // Other stones score as well, the root's own stone among them, so the hits are narrowed down to
  // the bomb.
  std::vector<TreeScore::Hit> onBomb;
  for (const auto& hit : TreeScore::hits)
    if (hit.stone == bomb.get()) onBomb.push_back(hit);
  ASSERT_EQ(onBomb.size(), 2u) << "woken, then gone off at the cascade end";
  for (const auto& hit : onBomb) {
    EXPECT_FALSE(hit.root);
    // The second hit comes long after the first, but it still has to find the parent that the
    // first one had.
    EXPECT_EQ(hit.parentEffect, ExplosionEffect::HORIZONTAL);
  }
  EXPECT_TRUE(bomb->isDestroyed());
  EXPECT_TRUE(rootAlive.expired());
}

// Once the block ends, the timeline is the sole owner of the explosion, so the weak pointer shows
// exactly how long it is kept. No action is filed, and the cycle has to close by itself.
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
