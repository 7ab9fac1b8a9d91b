/*
 * Covers the start-up of GraphicsFactory and the armatures it builds from pool entries. init()
 * keeps looking for a library with an armature factory, then calls back once or gives up with an
 * error; building needs that step done, which is why the later tests call readyKit() first. The
 * remaining checks concern the cache frame rate and how animation caches are shared. The factory's
 * state is static, so the cache counts assume that it starts empty.
 */
#include <gtest/gtest.h>

#include "animation/cache/BaseAnimationCacheManager.h"
#include "animation/core/BaseAnimation.h"
#include "animation/objects/ArmatureData.h"
#include "vantrel/PlatformInfo.h"
#include "animation/fast/FastArmature.h"
#include "animation/mesh/CachedMeshArmature.h"
#include "display/display/MeshSprite.h"
#include "foundation/MemoryLog.h"
#include "foundation/misc/JsonExtension.h"
#include "vantrel/graphics/pools/PoolConfigItem.h"
#include "vantrel/support/GraphicsFixture.h"

using vantrel::graphics::GraphicsFactory;
using vantrel::graphics::pools::PoolConfigItem;

namespace {

PoolConfigItem entry(const char* json) { return PoolConfigItem(vantrel::misc::JsonExtension::jsonToDictionary(json)); }

class GraphicsFactoryTest : public graphicstest::GraphicsTest {};

// Memory from 1 to 512 gives 30 whatever the canvas is. Above that the canvas decides, 45 for the
// mobile one and 60 otherwise: 513 gives 45 or 60. A memory of 0 is not taken as low and follows
// the same rule as the large sizes.
TEST_F(GraphicsFactoryTest, CacheRateFollowsTheDevicesMemory) {
  struct Case {
    int memory;
    bool mobileCanvas;
    int fps;
  };
  const Case cases[] = {{512, false, 30}, {512, true, 30}, {1, false, 30}, {513, false, 60},
                        {0, false, 60},   {0, true, 45},   {513, true, 45}, {8192, false, 60}};
  for (const Case& c : cases) {
    host::system::SystemMemory::setOverride(c.memory);
    vantrel::ApplicationConfig::setMobileCanvas(c.mobileCanvas);
    EXPECT_EQ(GraphicsFactory::initFps(), c.fps) << c.memory << " MB, mobile canvas " << c.mobileCanvas;
  }
}

TEST_F(GraphicsFactoryTest, SystemMemoryIsReadFromTheSystem) {
  // Clears the override, so that both calls below report the real machine.
  host::system::SystemMemory::setOverride(std::nullopt);
  EXPECT_GT(host::system::SystemMemory::readFromSystem(), 0);
  EXPECT_EQ(vantrel::PlatformInfo::getSystemMemorySize(), host::system::SystemMemory::readFromSystem());
}

// The first five steps run with a library that has no factory yet, and nothing may be called. Once
// the factory is set a later retry finds it, and the remaining steps show that the callback is not
// repeated.
TEST_F(GraphicsFactoryTest, InitWaitsForTheFactoryAndCallsBackOnce) {
  int calls = 0;
  GraphicsFactory::init(library, GraphicsFactory::Callback::lambda([&] { ++calls; }));
  step(0.1f, 5);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(GraphicsFactory::factory(), nullptr);
  factory->readGfxObkect(animtest::bundleFromSource(graphicstest::kKit));
  library->setFactory(factory);
  step(0.1f, 5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(GraphicsFactory::factory(), factory.get());
  ASSERT_NE(GraphicsFactory::getTextureAtlas(), nullptr);
  EXPECT_NE(GraphicsFactory::getTextureByName("body"), nullptr);
  EXPECT_EQ(GraphicsFactory::getTextureByName("nothing"), nullptr);
}

TEST_F(GraphicsFactoryTest, AWaitWithoutEndGivesUpWithAClearError) {
  int calls = 0;
  std::string failure;
  GraphicsFactory::init(nullptr, GraphicsFactory::Callback::lambda([&] { ++calls; }),
                        GraphicsFactory::FailureCallback::lambda([&](const std::string& why) { failure = why; }));
  // Stops two steps short of the limit, where no failure may be reported yet; the next five steps
  // cross it. The 10 s in the message correspond to 100 tries at 0.1 s each.
  step(0.1f, GraphicsFactory::MAX_RETRIES - 2);
  EXPECT_TRUE(failure.empty());
  step(0.1f, 5);
  EXPECT_EQ(calls, 0);
  EXPECT_NE(failure.find("\"GFX\" has no armature factory after 10 s"), std::string::npos) << failure;
  // The failure goes to the log as well as to the callback, so a caller that passes no failure
  // callback still leaves a trace.
  const auto& lines = foundation::MemoryLog::instance().lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("has no armature factory"), std::string::npos);
  // Nothing keeps retrying afterwards.
  step(0.1f, 20);
  EXPECT_EQ(calls, 0);
}

// With a null library each retry has to look the name "GFX" up again; a single lookup at the start
// would miss a library added three steps later.
TEST_F(GraphicsFactoryTest, ALibraryRegisteredLaterIsFoundByName) {
  int calls = 0;
  GraphicsFactory::init(nullptr, GraphicsFactory::Callback::lambda([&] { ++calls; }));
  step(0.1f, 3);
  factory->readGfxObkect(animtest::bundleFromSource(graphicstest::kKit));
  library->setFactory(factory);
  vantrel::loader::AssetManager::addLibrary("GFX", library);
  step(0.1f, 3);
  EXPECT_EQ(calls, 1);
}

// The entry's type picks the class of armature, and the first argument is only the pool id. An
// unknown armature name gives null, so callers must check the result before using it.
TEST_F(GraphicsFactoryTest, EntriesBuildTheirKindOfArmature) {
  readyKit();
  // A mesh entry without cache and animations: the whole armature in one mesh sprite.
  auto whole = GraphicsFactory::createArmatureByConfig("gem", entry(R"({"type":"mesh","armature":"gem"})"));
  ASSERT_NE(whole, nullptr);
  EXPECT_NE(dynamic_cast<lumen::display::MeshSprite*>(whole->display()), nullptr);
  // No "armature": the default one.
  auto fallback = GraphicsFactory::createArmatureByConfig("boom", entry(R"({"type":"fast"})"));
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->armatureData()->name, "Explosions");
  // A partial fast armature stands at the start of its first animation.
  auto partial = std::dynamic_pointer_cast<rig::fast::FastArmature>(GraphicsFactory::createArmatureByConfig(
      "gem", entry(R"({"type":"fast","armature":"gem","animations":["pop"]})")));
  ASSERT_NE(partial, nullptr);
  EXPECT_TRUE(partial->isPartial());
  EXPECT_EQ(partial->animation()->lastAnimationName(), "pop");
  // An armature the bundle lacks builds nothing.
  EXPECT_EQ(GraphicsFactory::createArmatureByConfig("x", entry(R"({"type":"fast","armature":"missing"})")), nullptr);
}

// Two fast ids with the same entry get a cache each, and asking for gemA again reuses its own,
// which leaves 2. The mesh entries are filed under the armature's name "gem", so meshA and meshB
// together add only one more, which makes 3.
TEST_F(GraphicsFactoryTest, FastCachesAreKeyedByPoolIdAndMeshCachesByArmature) {
  readyKit();
  const auto fast = entry(R"({"type":"fast","armature":"gem","animations":["idle"],"useCache":true})");
  ASSERT_NE(GraphicsFactory::createArmatureByConfig("gemA", fast), nullptr);
  ASSERT_NE(GraphicsFactory::createArmatureByConfig("gemB", fast), nullptr);
  ASSERT_NE(GraphicsFactory::createArmatureByConfig("gemA", fast), nullptr);
  EXPECT_EQ(GraphicsFactory::animationCaches().size(), 2u);
  EXPECT_TRUE(GraphicsFactory::animationCaches().count("gemA"));
  EXPECT_TRUE(GraphicsFactory::animationCaches().count("gemB"));

  const auto first = entry(R"({"type":"mesh","armature":"gem","animations":["idle"],"useCache":true})");
  const auto second = entry(R"({"type":"mesh","armature":"gem","animations":["idle","pop"],"useCache":true})");
  auto a = GraphicsFactory::createArmatureByConfig("meshA", first);
  ASSERT_NE(std::dynamic_pointer_cast<rig::mesh::CachedMeshArmature>(a), nullptr);
  auto manager = GraphicsFactory::animationCaches().at("gem");
  EXPECT_EQ(manager->animationCacheDic.size(), 1u);
  auto b = GraphicsFactory::createArmatureByConfig("meshB", second);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(GraphicsFactory::animationCaches().at("gem"), manager);
  // The second entry brings idle and pop. idle is already cached in the shared manager, so only
  // pop is added and the size goes from 1 to 2.
  EXPECT_EQ(manager->animationCacheDic.size(), 2u);
  EXPECT_TRUE(manager->animationCacheDic.count("pop"));
  EXPECT_EQ(GraphicsFactory::animationCaches().size(), 3u);
}

}  // namespace
