/*
 * Tests the pools of ready-made animation objects, from the JSON text that describes them to their
 * use on screen. A config is read and expanded into ids, given to a static pool by init, filled in
 * portions by warmUpNext, and then objects are taken and handed back. Effect clips have a pool of
 * their own, and a clip in use holds an object from the armature pool, so both have to get theirs
 * back. Load tasks drive the filling frame by frame and report progress. As the pools are static,
 * each test must start them with its own config before it takes anything.
 */
#include <gtest/gtest.h>

#include "animation/core/BaseArmature.h"
#include "animation/objects/ArmatureData.h"
#include "display/display/Sprite.h"
#include "display/events/Event.h"
#include "display/events/EventDispatcher.h"
#include "foundation/MemoryLog.h"
#include "support/ErrorText.h"
#include "vantrel/analytics/Analytics.h"
#include "vantrel/game/Direction.h"
#include "vantrel/state/loadTasks/LoadTaskEvent.h"
#include "vantrel/state/loadTasks/WarmUpArmaturePool.h"
#include "vantrel/state/loadTasks/WarmUpEffectPool.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/pools/PoolConfigItem.h"
#include "vantrel/support/GraphicsFixture.h"
#include "vantrel/appshell/PreloaderFixture.h"

using vantrel::graphics::StoneAssets;
using vantrel::graphics::pools::ArmaturePool;
using vantrel::graphics::pools::PoolConfig;

namespace {

class ArmaturePoolTest : public graphicstest::GraphicsTest {
 protected:
  std::shared_ptr<PoolConfig> read(const std::string& text) {
    auto config = std::make_shared<PoolConfig>();
    // Errors in the text come out of this call, which lets the tests catch them around read.
    assets.appendConfig(*config, text);
    return config;
  }
  StoneAssets assets;
};

TEST_F(ArmaturePoolTest, ColourKeysExpandToTheSevenRegularColours) {
  // The colour placeholder is replaced in the key and in the animation names alike, so pink_shine
  // plays pink_idle; a name without it, such as spin, is kept for each colour.
  auto config = read(R"({"#color_shine": {"type": "fast", "count": 2, "animations": ["#color_idle", "spin"]}})");
  const std::vector<std::string> expected = {"red_shine",    "blue_shine",   "green_shine", "yellow_shine",
                                             "orange_shine", "purple_shine", "pink_shine"};
  EXPECT_EQ(config->ids(), expected);
  EXPECT_EQ(*config->find("pink_shine")->animations, (std::vector<std::string>{"pink_idle", "spin"}));
  ArmaturePool::init(config);
  // Seven ids with a count of 2 make 14. Only the config is known so far and no object is built,
  // so the pool is not ready.
  EXPECT_EQ(ArmaturePool::totalCount(), 14);
  EXPECT_FALSE(ArmaturePool::ready());
}

TEST_F(ArmaturePoolTest, DirectionKeysMatchTheIdsStoneAssetsComposes) {
  auto config = read(R"({"iceCreamStoneRoll_#direction": {"type": "mesh"}, "both_#color_#direction": {"type": "fast"}})");
  for (const auto* d : vantrel::game::Direction::NORMAL)
    EXPECT_TRUE(config->exists(assets.direction(StoneAssets::ICE_CREAM_ROLL, d))) << d->name();
  EXPECT_TRUE(config->exists("iceCreamStoneRoll_LEFT"));
  // Colour wins when a key holds both placeholders.
  EXPECT_TRUE(config->exists("both_red_#direction"));
  // The direction key gives 4 ids. The mixed key gives 7 for its colours, and its direction part
  // stays in the id as plain text.
  EXPECT_EQ(config->size(), 4u + 7u);
}

TEST_F(ArmaturePoolTest, EntriesReadTheirFieldsAndRefuseUnknownTypes) {
  auto config = read(R"({"a": {"type": "mesh", "useCache": true, "animations": ["x"], "count": 3, "isEffect": true},
                         "b": {"type": "fast", "animations": []}})");
  const auto* a = config->find("a");
  EXPECT_EQ(a->armatureType, 2);
  // Partial follows from a list of animations that is not empty: entry b has the list but nothing
  // in it, and so is not partial.
  EXPECT_TRUE(a->isCachedMesh && a->partial && a->isEffect);
  EXPECT_EQ(a->count, 3);
  // A missing armature name is left empty in the entry.
  EXPECT_EQ(a->armature, "");
  const auto* b = config->find("b");
  EXPECT_EQ(b->armatureType, 1);
  EXPECT_FALSE(b->partial || b->isCachedMesh);
  EXPECT_EQ(testsupport::errorText([&] { read(R"({"c": {"type": "regular"}})"); }), "Wrong armature type regular");
  // A missing type is refused just as a wrong one is, and shows as null in the message.
  EXPECT_EQ(testsupport::errorText([&] { read(R"({"d": {"count": 1}})"); }), "Wrong armature type null");
  // A later text replaces an id in its place.
  assets.appendConfig(*config, R"({"a": {"type": "fast", "count": 1}})");
  // The position matters because ids keeps the order of the text: a is replaced but still stands
  // before b.
  EXPECT_EQ(config->ids().front(), "a");
  EXPECT_EQ(config->find("a")->armatureType, 1);
}

TEST_F(ArmaturePoolTest, WarmingBuildsAtMostTheAskedNumberPerCall) {
  readyKit();
  ArmaturePool::init(read(R"({"gem": {"type": "fast", "armature": "gem", "animations": ["idle"], "count": 45}})"));
  // Asking for none builds none, even though all 45 are missing.
  ArmaturePool::warmUpNext(0);
  EXPECT_EQ(ArmaturePool::warmedUpCount(), 0);
  // A full portion is 30, so 45 objects need two calls: 30 in the first and the remaining 15 in
  // the second, which stops at the total and not at 60.
  ArmaturePool::warmUpNext(ArmaturePool::WARM_UP_PER_FRAME);
  EXPECT_EQ(ArmaturePool::warmedUpCount(), 30);
  EXPECT_FALSE(ArmaturePool::ready());
  ArmaturePool::warmUpNext(ArmaturePool::WARM_UP_PER_FRAME);
  EXPECT_EQ(ArmaturePool::warmedUpCount(), 45);
  EXPECT_TRUE(ArmaturePool::ready());
  EXPECT_EQ(ArmaturePool::getConcretePool("gem").size(), 45u);
}

TEST_F(ArmaturePoolTest, AnIdThatCannotBeBuiltIsSkippedWithAnErrorNamingIt) {
  readyKit();
  ArmaturePool::init(read(R"({"lost": {"type": "fast", "armature": "missing", "count": 3},
                              "gem": {"type": "fast", "armature": "gem", "count": 2}})"));
  ArmaturePool::warmUpNext(30);
  // The pool counts as ready although 3 of the 5 objects were never built. Otherwise one bad id
  // would keep the loading from ending.
  EXPECT_TRUE(ArmaturePool::ready());
  EXPECT_EQ(ArmaturePool::warmedUpCount(), 2);
  EXPECT_TRUE(ArmaturePool::getConcretePool("lost").empty());
  EXPECT_EQ(ArmaturePool::failedIds(), (std::set<std::string>{"lost"}));
  std::size_t mentions = 0;
  for (const auto& line : foundation::MemoryLog::instance().lines())
    if (line.find("pool id lost") != std::string::npos) ++mentions;
  // One line for the id, not one for each of the 3 objects it asked for.
  EXPECT_EQ(mentions, 1u);
  // An id that is in the config but failed to build gives null, whereas one that is not in the
  // config at all raises an error. Callers have to be ready for the null.
  EXPECT_EQ(ArmaturePool::getFromPool("lost"), nullptr);
}

TEST_F(ArmaturePoolTest, AnUnknownIdIsAnError) {
  readyKit();
  // No config with gem has been set in this test yet, so the call also needs the configs of
  // earlier tests to be gone from the static pool.
  EXPECT_EQ(testsupport::errorText([] { ArmaturePool::getFromPool("gem"); }), "No graphics config for gem");
  ArmaturePool::init(read(R"({"gem": {"type": "fast", "armature": "gem"}})"));
  EXPECT_FALSE(ArmaturePool::exists("nope"));
  EXPECT_EQ(testsupport::errorText([] { ArmaturePool::createInstance("nope"); }), "No graphics config for nope");
}

TEST_F(ArmaturePoolTest, TakingMoreThanIdleBuildsOnTheSpotAndAllComeBack) {
  readyKit();
  ArmaturePool::init(read(R"({"gem": {"type": "fast", "armature": "gem", "animations": ["idle", "pop"], "count": 2}})"));
  ArmaturePool::warmUpNext(30);
  auto a = ArmaturePool::getFromPool("gem");
  auto b = ArmaturePool::getFromPool("gem");
  // The two warmed objects are out, so the third is made by this call. After all three come back
  // the pool holds 3, more than the count of 2 it was set up with.
  auto c = ArmaturePool::getFromPool("gem");
  ASSERT_TRUE(a && b && c);
  EXPECT_TRUE(ArmaturePool::getConcretePool("gem").empty());
  // The first animation of the list becomes the default.
  EXPECT_EQ(c->defaultAnimation, "idle");
  EXPECT_EQ(c->name(), "gem");
  a->returnToPool();
  b->returnToPool();
  c->returnToPool();
  c->returnToPool();  // a second return does not pool it twice
  EXPECT_EQ(ArmaturePool::getConcretePool("gem").size(), 3u);
  EXPECT_EQ(ArmaturePool::getFromPool("gem"), c);  // last in, first out
}

TEST_F(ArmaturePoolTest, ObjectOfAWholeEntryDefaultsToItsId) {
  readyKit();
  ArmaturePool::init(read(R"({"Explosions": {"type": "fast", "count": 1}})"));
  // Nothing was warmed here, so the object is built on demand. With neither an armature nor
  // animations in the entry, the id serves as the name of what to build and of what to play.
  auto object = ArmaturePool::getFromPool("Explosions");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->defaultAnimation, "Explosions");
}

TEST_F(ArmaturePoolTest, DisposingTheHolderGivesTheObjectBackDetachedAndReset) {
  readyKit();
  ArmaturePool::init(read(R"({"gem": {"type": "fast", "armature": "gem", "animations": ["idle", "pop"], "count": 1}})"));
  ArmaturePool::warmUpNext(30);
  auto object = ArmaturePool::getFromPool("gem");
  auto holder = std::make_shared<lumen::display::Sprite>();
  holder->addChild(object);
  // Each of these is moved away from its neutral value, so that a property forgotten in the reset
  // would show up below.
  object->x(40);
  object->y(-12);
  object->scaleX(1.5f);
  object->alpha(0.25f);
  object->rotation(1);
  const float loop = object->play("pop", false);
  EXPECT_NEAR(loop, 0.25f, 1e-4f);
  // The juggler is what advances the armature, so a pooled object that stayed in it would go on
  // animating unseen.
  EXPECT_TRUE(juggler.contains(object->armature().get()));
  // Disposing a parent reaches its children. The pooled object must answer by leaving the parent
  // and returning to its pool, not by being destroyed, or the next taker would get a dead one.
  holder->dispose();
  EXPECT_EQ(object->parent(), nullptr);
  EXPECT_FALSE(juggler.contains(object->armature().get()));
  EXPECT_EQ(object->x(), 0);
  EXPECT_EQ(object->y(), 0);
  EXPECT_EQ(object->scaleX(), 1);
  EXPECT_EQ(object->alpha(), 1);
  EXPECT_EQ(object->rotation(), 0);
  ASSERT_EQ(ArmaturePool::getConcretePool("gem").size(), 1u);
  auto again = ArmaturePool::getFromPool("gem");
  EXPECT_EQ(again, object);
  // The armature still shows in its sprite and plays again.
  EXPECT_EQ(again->numChildren(), 1);
  EXPECT_GT(again->play("idle", true), 0);
  // Given back so that the object does not stay checked out of the static pool.
  again->returnToPool();
}

TEST_F(ArmaturePoolTest, CachedMeshObjectsShareOneIdleListAndAreRebound) {
  readyKit();
  ArmaturePool::init(read(R"({"gemIdle": {"type": "mesh", "armature": "gem", "animations": ["idle"], "useCache": true, "count": 1},
                              "gemPop": {"type": "mesh", "armature": "gem", "animations": ["pop"], "useCache": true}})"));
  ArmaturePool::warmUpNext(30);
  // Compares addresses: both ids lead to one list, because they use the same armature with a
  // cached mesh.
  EXPECT_EQ(&ArmaturePool::getConcretePool("gemIdle"), &ArmaturePool::getConcretePool("gemPop"));
  // Only gemIdle asked for an object to be warmed, so this can hand out that one under the other
  // id. Its key and default animation have to change with it, or it would play idle.
  auto object = ArmaturePool::getFromPool("gemPop");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->key, "gemPop");
  EXPECT_EQ(object->defaultAnimation, "pop");
  EXPECT_EQ(object->armature()->name, "gem");
  EXPECT_GT(object->play("pop", false), 0);
  object->returnToPool();
  // Returned under gemPop, the object is found through gemIdle, and the list still holds one.
  EXPECT_EQ(ArmaturePool::getConcretePool("gemIdle").size(), 1u);
}

}  // namespace

namespace {

using vantrel::state::loadTasks::LoadTaskEvent;

// Counts a load task's progress reports and completions.
struct TaskEvents {
  explicit TaskEvents(const std::shared_ptr<vantrel::state::loadTasks::AbstractLoadTask>& task) : task(task) {
    // The listeners are members with initialisers, so they exist before this body uses them. Tests
    // make this object before calling load, since a task may complete inside that call.
    task->addEventListener(LoadTaskEvent::PROGRESS, onProgress);
    task->addEventListener(LoadTaskEvent::COMPLETE, onComplete);
  }
  ~TaskEvents() {
    // The listeners hold a pointer to this object, and the task can outlive it through other
    // owners, so they have to be taken off here.
    task->removeEventListener(LoadTaskEvent::PROGRESS, onProgress);
    task->removeEventListener(LoadTaskEvent::COMPLETE, onComplete);
  }
  std::shared_ptr<vantrel::state::loadTasks::AbstractLoadTask> task;
  std::vector<double> progress;
  int completed = 0;
  foundation::events::EventListener onProgress =
      foundation::events::EventListener::lambda([this](foundation::events::Event&) { progress.push_back(task->progress()); });
  foundation::events::EventListener onComplete =
      foundation::events::EventListener::lambda([this](foundation::events::Event&) { ++completed; });
};

class WarmUpTaskTest : public graphicstest::GraphicsTest {};

TEST_F(WarmUpTaskTest, TheLoadTaskWarmsThirtyPerFrameThenReportsItsStep) {
  readyKit();
  StoneAssets assets;
  auto config = std::make_shared<PoolConfig>();
  assets.appendConfig(*config, R"({"gem": {"type": "fast", "armature": "gem", "animations": ["idle"], "count": 45}})");
  ArmaturePool::init(config);
  // The step goes to the preloader's load statistics.
  auto host = host::engine::SceneObject::create("Preloader");
  auto* preloader = host->addComponent<apptest::TestPreloader>();
  auto task = std::make_shared<vantrel::state::loadTasks::WarmUpArmaturePool>();
  TaskEvents events(task);
  task->load();
  // Loading only starts the work; the first objects are built in the next frame.
  EXPECT_EQ(task->progress(), 0);
  step(0.016f);
  EXPECT_EQ(ArmaturePool::warmedUpCount(), 30);
  // After the first frame 30 of 45 are built, which gives the single report of 30/45. The second
  // frame builds the other 15 and completes the task.
  EXPECT_EQ(events.progress, (std::vector<double>{30.0 / 45}));
  EXPECT_EQ(events.completed, 0);
  step(0.016f);
  EXPECT_EQ(events.completed, 1);
  EXPECT_TRUE(task->completed());
  EXPECT_EQ(preloader->milestones, (std::vector<std::string>{"PreloaderTaskWarmUpStonesPool"}));
  // A further frame must not announce the completion again, which shows that the task has stopped
  // working.
  step(0.016f);
  EXPECT_EQ(events.completed, 1);
  EXPECT_FALSE(task->needLoad()) << "a full pool is not warmed again";
}

}  // namespace

namespace {

class EffectsPoolTest : public graphicstest::GraphicsTest {};

TEST_F(EffectsPoolTest, AClipPlaysOnceThenGoesBackWithItsArmature) {
  readyKit();
  StoneAssets assets;
  auto config = std::make_shared<PoolConfig>();
  assets.appendConfig(*config, R"({"gemPop": {"type": "fast", "armature": "gem", "animations": ["pop"], "count": 2, "isEffect": true},
                                   "gem": {"type": "fast", "armature": "gem", "count": 3}})");
  vantrel::graphics::pools::EffectsPool::init(config, {{"gemPop", "EffectAnimation"}});
  ArmaturePool::init(config);
  // Only the entry marked as an effect counts here: 2 clips, without the 3 plain gem objects. The
  // armature pool gets the same config and holds the armatures for the clips.
  EXPECT_EQ(vantrel::graphics::pools::EffectsPool::totalCount(), 2);
  vantrel::graphics::pools::EffectsPool::warmUpNext(vantrel::graphics::pools::EffectsPool::WARM_UP_PER_FRAME);
  ArmaturePool::warmUpNext(30);
  EXPECT_TRUE(vantrel::graphics::pools::EffectsPool::ready());
  EXPECT_EQ(vantrel::graphics::pools::EffectsPool::classNameOf("gemPop"), "EffectAnimation");

  auto holder = std::make_shared<lumen::display::Sprite>();
  auto clip = vantrel::graphics::pools::EffectsPool::getFromPool("gemPop");
  ASSERT_NE(clip, nullptr);
  holder->addChild(clip);
  EXPECT_TRUE(clip->active());
  EXPECT_NEAR(clip->totalTime(), 0.25f, 1e-4f);
  // Taking one clip takes one of 2 from each pool, because the clip fetches its armature from the
  // armature pool.
  EXPECT_EQ(vantrel::graphics::pools::EffectsPool::idleCount("gemPop"), 1u);
  EXPECT_EQ(ArmaturePool::getConcretePool("gemPop").size(), 1u);
  // Its end is told first, while it still stands in its parent; then it
  // leaves and is going back.
  std::vector<std::string> heard;
  auto onComplete = lumen::events::EventListener::lambda([&](lumen::events::Event*) {
    // Records the state at the moment of the event, so the comparison below checks both the order
    // of the events and where the clip stood at each.
    heard.push_back(clip->parent() == holder.get() && clip->armature() ? "complete in place" : "complete");
  });
  auto onPut = lumen::events::EventListener::lambda([&](lumen::events::Event*) {
    heard.push_back(clip->parent() == nullptr && clip->armature() ? "putToPool detached" : "putToPool");
  });
  clip->addEventListener(lumen::events::Event::COMPLETE, onComplete);
  clip->addEventListener(vantrel::graphics::pools::EffectAnimation::PUT_TO_POOL, onPut);
  // Four steps of 0.1 make 0.4 seconds, enough to pass the clip's length of 0.25.
  step(0.1f, 4);
  EXPECT_EQ(heard, (std::vector<std::string>{"complete in place", "putToPool detached"}));
  // The clip object goes on living in the pool and may be handed out again, so listeners bound to
  // this test's locals must come off.
  clip->removeEventListener(lumen::events::Event::COMPLETE, onComplete);
  clip->removeEventListener(vantrel::graphics::pools::EffectAnimation::PUT_TO_POOL, onPut);
  EXPECT_FALSE(clip->active());
  EXPECT_EQ(clip->parent(), nullptr);
  EXPECT_EQ(vantrel::graphics::pools::EffectsPool::idleCount("gemPop"), 2u);
  EXPECT_EQ(ArmaturePool::getConcretePool("gemPop").size(), 2u);

  // A looping clip stays until it is cleaned.
  auto looping = vantrel::graphics::pools::EffectsPool::getFromPool("gemPop", true);
  int loopEnds = 0;
  auto onLoopEnd = lumen::events::EventListener::lambda([&](lumen::events::Event*) { ++loopEnds; });
  looping->addEventListener(lumen::events::Event::COMPLETE, onLoopEnd);
  // 0.6 seconds is more than two rounds of the clip. A looping clip passes its end without an
  // event and without leaving.
  step(0.1f, 6);
  EXPECT_TRUE(looping->active());
  EXPECT_EQ(loopEnds, 0);
  looping->removeEventListener(lumen::events::Event::COMPLETE, onLoopEnd);
  // Cleaning is the way back for a looping clip and returns both the clip and its armature, as the
  // two counts show.
  looping->clean();
  EXPECT_EQ(vantrel::graphics::pools::EffectsPool::idleCount("gemPop"), 2u);
  EXPECT_EQ(ArmaturePool::getConcretePool("gemPop").size(), 2u);
}

}  // namespace

namespace {

class EffectsWarmUpTest : public graphicstest::GraphicsTest {};

TEST_F(EffectsWarmUpTest, TheLoadTaskMakesSixtyClipsAFrameUntilThePoolIsReady) {
  using vantrel::graphics::pools::EffectsPool;
  StoneAssets assets;
  auto config = std::make_shared<PoolConfig>();
  assets.appendConfig(*config, R"({"gemPop": {"type": "fast", "armature": "gem", "animations": ["pop"], "count": 70, "isEffect": true}})");
  // No armature pool is set up: warming makes only the clips, and an armature is needed only when
  // a clip is taken out for use.
  EffectsPool::init(config, {});
  auto task = std::make_shared<vantrel::state::loadTasks::WarmUpEffectPool>();
  TaskEvents events(task);
  task->load();
  step(0.016f);
  // Clips come 60 to a frame, so 70 need two frames: 60, reported as 60/70, and then the last 10,
  // which complete the task.
  EXPECT_EQ(EffectsPool::warmedUpCount(), 60);
  EXPECT_EQ(events.progress, (std::vector<double>{60.0 / 70}));
  EXPECT_EQ(events.completed, 0);
  step(0.016f);
  EXPECT_EQ(events.completed, 1);
  EXPECT_FALSE(task->needLoad());
  EXPECT_EQ(EffectsPool::idleCount("gemPop"), 70u);
  step(0.016f);
  EXPECT_EQ(events.completed, 1);
  // A second task finds the pool full and completes inside load, without waiting for a frame.
  auto again = std::make_shared<vantrel::state::loadTasks::WarmUpEffectPool>();
  TaskEvents againEvents(again);
  again->load();
  EXPECT_EQ(againEvents.completed, 1) << "a ready pool completes at once";
}

}  // namespace
