/*
 * Runs the effect clip pools against a small armature kit and checks which list a clip comes from,
 * what it carries when taken and where it goes when cleaned. A clip travels in a circle: warm-up
 * or a request on an empty list makes it, getFromPool gives it an id and an armature, and clean()
 * puts it back. The pools are static and init() keeps what they hold, so the exact counts rely on
 * empty pools at the start of a test. The later tests drive the load task that spreads the warm-up
 * over frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "animation/core/BaseArmature.h"
#include "display/display/BaseMeshSprite.h"
#include "display/display/DisplayObject.h"
#include "display/display/Sprite.h"
#include "host/engine/MeshFilter.h"
#include "host/engine/SceneObject.h"
#include "host/engine/Transform.h"
#include "inject/reflection/ClassInfo.h"
#include "support/ErrorText.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/pools/EffectMultipointAnimation.h"
#include "vantrel/graphics/pools/EffectsPool.h"
#include "vantrel/graphics/pools/PoolConfigItem.h"
#include "vantrel/state/ExtendedLevelState.h"
#include "vantrel/state/UltimateStateLoader.h"
#include "vantrel/state/loadTasks/LoadTaskEvent.h"
#include "vantrel/state/loadTasks/WarmUpEffectPool.h"
#include "vantrel/components/LogCapture.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/support/GraphicsFixture.h"

using vantrel::graphics::StoneAssets;
using vantrel::graphics::pools::ArmaturePool;
using vantrel::graphics::pools::EffectAnimation;
using vantrel::graphics::pools::EffectMultipointAnimation;
using vantrel::graphics::pools::EffectMultipointDrawData;
using vantrel::graphics::pools::EffectsPool;
using vantrel::graphics::pools::PoolConfig;

namespace {

// Two plain effect ids, one with a class of its own, and a mesh-armature
// tip drawn at many points.
constexpr const char* kClips = R"({
  "gemBurst": {"type": "fast", "armature": "gem", "animations": ["pop"], "count": 1, "isEffect": true},
  "gemGlow": {"type": "fast", "armature": "gem", "animations": ["idle"], "count": 1, "isEffect": true},
  "gemOwn": {"type": "fast", "armature": "gem", "animations": ["pop"], "count": 2, "isEffect": true},
  "gemTip": {"type": "mesh", "armature": "gem", "animations": ["pop"], "useCache": true, "count": 1, "isEffect": true},
  "gemTipFast": {"type": "fast", "armature": "gem", "animations": ["pop"], "count": 1, "isEffect": true}})";

// Leaves the effect lists unwarmed while the armatures are prepared, so each test decides how many
// clips exist before it asks for one.
class EffectClipsTest : public graphicstest::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    readyKit();
    config = std::make_shared<PoolConfig>();
    assets.appendConfig(*config, kClips);
    // An id named in this map gets its own list and the given class; gemBurst and gemGlow are left
    // out and so land in the shared list. The config has to be filled first, because init counts
    // the clips to make from it.
    EffectsPool::init(config, {{"gemOwn", "EffectAnimation"},
                               {"gemTip", "EffectMultipointAnimation"},
                               {"gemTipFast", "EffectMultipointAnimation"}});
    ArmaturePool::init(config);
    ArmaturePool::warmUpNext(30);
  }
  StoneAssets assets;
  std::shared_ptr<PoolConfig> config;
};

TEST_F(EffectClipsTest, IdsWithoutAClassShareOneListAndAClipIsReTargeted) {
  EffectsPool::warmUpNext(EffectsPool::WARM_UP_PER_FRAME);
  ASSERT_TRUE(EffectsPool::ready());
  EXPECT_EQ(&EffectsPool::getConcretePool("gemBurst"), &EffectsPool::getConcretePool("gemGlow"));
  EXPECT_EQ(&EffectsPool::getConcretePool("gemBurst"), &EffectsPool::getConcretePool("unconfigured"));
  EXPECT_NE(&EffectsPool::getConcretePool("gemOwn"), &EffectsPool::getConcretePool("gemBurst"));
  EXPECT_NE(&EffectsPool::getConcretePool("gemOwn"), &EffectsPool::getConcretePool("gemTip"));
  // gemBurst and gemGlow ask for one clip each and share the list, so either id reports 2.
  EXPECT_EQ(EffectsPool::idleCount("gemBurst"), 2u);
  EXPECT_EQ(EffectsPool::idleCount("gemOwn"), 2u);

  // Drain the shared list, then return a burst and ask for a glow.
  auto first = EffectsPool::getFromPool("gemGlow");
  auto burst = EffectsPool::getFromPool("gemBurst");
  EXPECT_EQ(EffectsPool::idleCount("gemBurst"), 0u);
  // The order of these two calls decides what follows: burst goes in first and first lands on top,
  // so the next request gets first and the one after it gets burst.
  burst->clean();
  first->clean();
  auto glow = EffectsPool::getFromPool("gemGlow");
  EXPECT_EQ(glow, first) << "last in, first out";
  auto again = EffectsPool::getFromPool("gemGlow");
  EXPECT_EQ(again, burst);
  // This object last served as gemBurst, so id, name, armature and default animation must all be
  // replaced when it is taken; a leftover armature would start with pop instead of idle.
  EXPECT_EQ(again->id(), "gemGlow");
  EXPECT_EQ(again->name(), "gemGlow");
  ASSERT_NE(again->armature(), nullptr);
  EXPECT_EQ(again->armature()->key, "gemGlow");
  EXPECT_EQ(again->armature()->defaultAnimation, "idle");
  // The list is empty now: a new clip, never one of an id with a class.
  auto fresh = EffectsPool::getFromPool("gemBurst");
  EXPECT_NE(fresh, nullptr);
  EXPECT_EQ(EffectsPool::idleCount("gemOwn"), 2u);
  for (auto* clip : {glow.get(), again.get(), fresh.get()}) clip->clean();
  // The clip made on demand joins the two warmed ones, so the list may grow past its configured
  // number.
  EXPECT_EQ(EffectsPool::idleCount("gemBurst"), 3u);
  // Cleaning a pooled clip again puts nothing in twice.
  fresh->clean();
  EXPECT_EQ(EffectsPool::idleCount("gemBurst"), 3u);
}

// An unknown id gives null and not an exception, so callers have to test the result. Both failing
// calls together write one log line, and the successful one adds none.
TEST_F(EffectClipsTest, AClipTheConfigLacksIsSkippedAndSaidOnce) {
  LogCapture log;
  EXPECT_EQ(vantrel::graphics::layers::takeEffectClip("gemLost", true), nullptr);
  EXPECT_EQ(vantrel::graphics::layers::takeEffectClip("gemLost", false), nullptr);
  EXPECT_EQ(log.count("No effect clip gemLost"), 1);
  EXPECT_NE(vantrel::graphics::layers::takeEffectClip("gemBurst", true), nullptr);
  EXPECT_EQ(log.lines.size(), 1u);
}

// Warm-up walks the config from its end: a limit of 2 makes gemTipFast and gemTip and does not
// reach gemOwn. gemTip counts 1 and not 2 because the two multipoint ids keep separate lists
// although they share a class. The total is 1 + 1 + 2 + 1 + 1 = 6, and a limit of 100 stops there.
TEST_F(EffectClipsTest, TheWarmUpMakesTheLastQueuedClipsFirstOfTheirClasses) {
  EffectsPool::warmUpNext(2);
  EXPECT_EQ(EffectsPool::idleCount("gemTip"), 1u) << "the config's last ids come first";
  EXPECT_EQ(EffectsPool::idleCount("gemOwn"), 0u);
  EffectsPool::warmUpNext(0);
  EXPECT_EQ(EffectsPool::warmedUpCount(), 2);
  EffectsPool::warmUpNext(100);
  EXPECT_EQ(EffectsPool::warmedUpCount(), EffectsPool::totalCount());
  EXPECT_EQ(EffectsPool::totalCount(), 6);
  EXPECT_NE(dynamic_cast<EffectMultipointAnimation*>(EffectsPool::getConcretePool("gemTip").back().get()), nullptr);
  EXPECT_EQ(dynamic_cast<EffectMultipointAnimation*>(EffectsPool::getConcretePool("gemOwn").back().get()), nullptr);
  // A second set-up counts again and keeps what is pooled.
  EffectsPool::init(config, {{"gemOwn", "EffectAnimation"}, {"gemTip", "EffectMultipointAnimation"}});
  // Progress restarts at 0 although clips are still idle, so warmedUpCount() speaks of the current
  // set-up and not of what the lists hold.
  EXPECT_EQ(EffectsPool::warmedUpCount(), 0);
  EXPECT_FALSE(EffectsPool::ready());
  EXPECT_EQ(EffectsPool::idleCount("gemOwn"), 2u);
}

TEST_F(EffectClipsTest, AMultipointClipDrawsItsOneArmatureAtEveryPoint) {
  auto stage = std::make_shared<lumen::display::Sprite>();
  auto clip = std::dynamic_pointer_cast<EffectMultipointAnimation>(EffectsPool::getFromPool("gemTip", true));
  ASSERT_NE(clip, nullptr);
  stage->addChild(clip);
  // This raw pointer is used again after clip->clean(), which works because the armature goes back
  // to its pool and is not destroyed.
  auto* meshSprite = clip->armature()->armature()->display();
  EXPECT_FALSE(meshSprite->visible()) << "drawn only through its points";

  struct Case {
    float x, y, rotation, degrees;
  };
  // Rotation goes in as radians and comes out as degrees with the sign turned, in step with the
  // flipped y: 1.0 gives -57.29578 and 0.5 gives -28.64789. In the second row y 128 must become
  // -128 while x stays -64.
  const Case cases[] = {{10, 20, 0, 0}, {-64, 128, 1.0f, -57.29578f}, {5, 5, 0.5f, -28.64789f}};
  for (const Case& c : cases) clip->addRenderPoint(EffectMultipointDrawData({c.x, c.y}, c.rotation, 1, 1));
  ASSERT_EQ(clip->pointObjects().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    host::engine::Transform& transform = clip->pointObjects()[i]->transform();
    SCOPED_TRACE(i);
    EXPECT_EQ(clip->pointObjects()[i]->name(), "effectPoint");
    EXPECT_EQ(transform.parent(), &clip->sceneObject().transform());
    EXPECT_NEAR(transform.localPosition().x, cases[i].x, 1e-3f);
    EXPECT_NEAR(transform.localPosition().y, -cases[i].y, 1e-3f) << "the scene's y runs up";
    EXPECT_NEAR(transform.localEulerAngles().z, cases[i].degrees, 1e-2f);
  }
  // Every point follows the armature's current mesh.
  step(0.05f, 3);
  auto* filter = clip->pointObjects()[2]->getComponent<host::engine::MeshFilter>();
  ASSERT_NE(filter, nullptr);
  // Compared by address: a point shows the sprite's own mesh, not a copy.
  EXPECT_EQ(filter->mesh(), &static_cast<lumen::display::BaseMeshSprite*>(meshSprite)->getMesh());

  // Cleaning gives it back with its points; the next user clears them.
  clip->clean();
  // Without undoing the hiding, the next user of this pooled armature would get one that draws
  // nothing.
  EXPECT_TRUE(meshSprite->visible());
  EXPECT_EQ(clip->pointCount(), 3u);
  auto next = EffectsPool::getFromPool("gemTip");
  EXPECT_EQ(next, clip);
  clip->clear();
  EXPECT_EQ(clip->pointCount(), 0u);
  EXPECT_TRUE(clip->pointObjects().empty());
  clip->clean();
}

// A window's clock goes with its display list while the pooled clip it
// played stays on a layer or in the pool: cleaning it, playing it on the
// next clock and dropping it touch no clock that is gone.
TEST_F(EffectClipsTest, AMultipointClipOutlivesTheClockItPlayedOn) {
  auto stage = std::make_shared<lumen::display::Sprite>();
  auto window = std::make_unique<lumen::animation::Juggler>();
  lumen::animation::Juggler::setCurrent(window.get());
  auto clip = std::dynamic_pointer_cast<EffectMultipointAnimation>(EffectsPool::getFromPool("gemTip", false));
  ASSERT_NE(clip, nullptr);
  stage->addChild(clip);
  EXPECT_TRUE(window->contains(clip.get()));
  // The clock dies while the clip is still registered on it. The fixture's clock becomes current
  // before the clip is touched again.
  window.reset();
  lumen::animation::Juggler::setCurrent(&juggler);
  stage->removeChildren(0, -1, true);
  EXPECT_EQ(EffectsPool::getFromPool("gemTip", false), clip) << "back in the pool";
  // The clip was not added to a stage this time, so taking it from the pool is enough to put it on
  // the current clock.
  EXPECT_TRUE(juggler.contains(clip.get())) << "played again on the clock of the day";
  clip->clean();
  EXPECT_FALSE(juggler.contains(clip.get()));
  window = std::make_unique<lumen::animation::Juggler>();
  lumen::animation::Juggler::setCurrent(window.get());
  // The second round skips clean(): the handles are dropped after the clock has gone, so letting
  // go of the clip must not reach for it either.
  auto again = EffectsPool::getFromPool("gemTip", false);
  window.reset();
  lumen::animation::Juggler::setCurrent(&juggler);
  again.reset();
  clip.reset();
}

// The request throws because gemTipFast pairs the multipoint class with a fast armature. Clip and
// armature counts are noted beforehand and must be unchanged afterwards, so a failed request may
// keep neither. The message is compared letter for letter.
TEST_F(EffectClipsTest, AMultipointClipOfAnArmatureWithoutOneMeshFailsAndLosesNothing) {
  EffectsPool::warmUpNext(100);
  const std::size_t idle = EffectsPool::idleCount("gemTipFast");
  const std::size_t armatures = ArmaturePool::getConcretePool("gemTipFast").size();
  EXPECT_EQ(testsupport::errorText([] { EffectsPool::getFromPool("gemTipFast"); }),
            "Multipoint animation suppors only mesh armatures");
  EXPECT_EQ(EffectsPool::idleCount("gemTipFast"), idle);
  EXPECT_EQ(ArmaturePool::getConcretePool("gemTipFast").size(), armatures);
}

}  // namespace

namespace {

using vantrel::state::loadTasks::WarmUpEffectPool;

// Records the classes the state asks for instead of making them.
class RecordingLoader : public vantrel::state::UltimateStateLoader {
 public:
  void createTask(inject::ClassRef taskClass) override { created.push_back(taskClass->name()); }
  std::vector<std::string> created;
};

class EffectPoolLoadTaskTest : public graphicstest::GraphicsTest {};

TEST_F(EffectPoolLoadTaskTest, TheLevelWarmsItsEffectClipsAfterItsOtherTasks) {
  vantrel::state::ExtendedLevelState level(3, nullptr);
  RecordingLoader loader;
  level.createLoadTasks(loader);
  // The base list with the comic after the server data, then the level's
  // preparation: the effect clips are warmed after the armatures.
  const std::string base = "com.tramlo.vantrel.state.loadTasks.";
  std::vector<std::string> expected;
  for (const char* name : {"LoadLanguage", "LoadScenario", "LoadAdditionalData", "LoadServerData", "LoadShowComix",
                           "LoadLockStateAssets", "LoadStaticData", "LoadEffectsAtlasCore", "LoadStoneAssets",
                           "WarmUpArmaturePool", "WarmUpEffectPool", "PrepareFriendStoneAssets"})
    expected.push_back(base + name);
  // Length, order and text all count, so adding, dropping or moving one task fails here.
  // PrepareFriendStoneAssets still follows the effect warm-up.
  EXPECT_EQ(loader.created, expected);
}

// At 60 a frame, 130 clips come in batches of 60, 60 and 10. The first two report 60/130 and
// 120/130; the last one reports completion instead, so no progress of 1 is sent. The fourth step
// leaves room for a repeated completion to show up.
TEST_F(EffectPoolLoadTaskTest, TheTaskMakesSixtyClipsAFrameReportingProgressThenCompletes) {
  auto task = std::make_shared<WarmUpEffectPool>();
  EXPECT_FALSE(task->needLoad()) << "nothing queued before the stone assets' set-up";
  StoneAssets assets;
  auto config = std::make_shared<PoolConfig>();
  assets.appendConfig(*config, R"({"gemPop": {"type": "fast", "armature": "gem", "animations": ["pop"], "count": 130, "isEffect": true}})");
  EffectsPool::init(config, {});
  // The task was made before init, so needLoad() must look at the pool when called and not when
  // the task is built.
  EXPECT_TRUE(task->needLoad());
  std::vector<double> progress;
  int completed = 0;
  // The listeners capture locals by reference and are kept in variables so that the same objects
  // can be removed before the test ends.
  auto onProgress = foundation::events::EventListener::lambda([&](foundation::events::Event&) { progress.push_back(task->progress()); });
  auto onComplete = foundation::events::EventListener::lambda([&](foundation::events::Event&) { ++completed; });
  task->addEventListener(vantrel::state::loadTasks::LoadTaskEvent::PROGRESS, onProgress);
  task->addEventListener(vantrel::state::loadTasks::LoadTaskEvent::COMPLETE, onComplete);
  task->load();
  step(0.016f, 4);
  EXPECT_EQ(progress, (std::vector<double>{60.0 / 130, 120.0 / 130}));
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(EffectsPool::ready());
  EXPECT_EQ(EffectsPool::idleCount("gemPop"), 130u);
  EXPECT_FALSE(task->needLoad()) << "later levels skip it";
  task->removeEventListener(vantrel::state::loadTasks::LoadTaskEvent::PROGRESS, onProgress);
  task->removeEventListener(vantrel::state::loadTasks::LoadTaskEvent::COMPLETE, onComplete);
}

// One frame makes 60 of the 130 clips. Two more would finish the other 70, so three steps after
// destroy() prove that the task has stopped, and that being destroyed does not count as
// completing.
TEST_F(EffectPoolLoadTaskTest, ADestroyedTaskWarmsNoMore) {
  StoneAssets assets;
  auto config = std::make_shared<PoolConfig>();
  assets.appendConfig(*config, R"({"gemPop": {"type": "fast", "armature": "gem", "animations": ["pop"], "count": 130, "isEffect": true}})");
  EffectsPool::init(config, {});
  auto task = std::make_shared<WarmUpEffectPool>();
  task->load();
  step(0.016f);
  task->destroy();
  step(0.016f, 3);
  EXPECT_EQ(EffectsPool::warmedUpCount(), 60);
  EXPECT_FALSE(task->completed());
}

}  // namespace
