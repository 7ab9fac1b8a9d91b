// The board's pools are sized by the title's two built-in pool texts, read
// through the engine's built-in texts by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "animation/support/RigBundle.h"
#include "host/system/EmbeddedTexts.h"
#include "pollek/graphics/PollekStoneAssets.h"
#include "pollek/ui/PollekBitmapFontsManager.h"
#include "vantrel/components/LogCapture.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/EffectsPool.h"
#include "vantrel/graphics/pools/PoolConfigItem.h"
#include "vantrel/support/GraphicsFixture.h"
#include "vantrel/ui/BitmapFontsManager.h"

namespace stoneviewstest {
namespace {

using vantrel::graphics::pools::ArmaturePool;
using vantrel::graphics::pools::EffectsPool;

// Texts of the test's own in a folder of its own, the demo skeletons as
// the graphics library.
class PoolConfigTexts : public graphicstest::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    previous = host::system::EmbeddedTexts::folder();
    folder = std::filesystem::temp_directory_path() /
             ("pooltexts_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder);
    host::system::EmbeddedTexts::setFolder(folder.string());
    for (const auto& name : animtest::demoSkeletonNames(M3_TEST_SKELETON_OUT))
      ASSERT_TRUE(factory->loadSkeletonFiles(M3_TEST_SKELETON_OUT, name)) << name;
    library->setFactory(factory);
    vantrel::loader::AssetManager::addLibrary("GFX", library);
    vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<pollek::ui::PollekBitmapFontsManager>());
  }
  void TearDown() override {
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
    vantrel::ui::BitmapFontsManager::setInstance(nullptr);
    host::system::EmbeddedTexts::setFolder(previous);
    std::filesystem::remove_all(folder);
    GraphicsTest::TearDown();
  }
  void write(const char* name, const std::string& text) { std::ofstream(folder / (std::string(name) + ".json")) << text; }
  // The title's assets configured and every pool warmed.
  std::shared_ptr<vantrel::graphics::StoneAssets> configure() {
    auto assets = vantrel::graphics::StoneAssets::create<pollek::graphics::PollekStoneAssets>();
    assets->configure();
    while (!ArmaturePool::ready()) ArmaturePool::warmUpNext(1000);
    while (!EffectsPool::ready()) EffectsPool::warmUpNext(1000);
    return assets;
  }

  std::filesystem::path folder;
  std::string previous;
};

constexpr const char* EFFECTS =
    R"({"lineExplosion": {"type": "fast", "armature": "lineExplosion", "animations": ["play"], "count": 3, "isEffect": true},)"
    R"( "red": {"type": "fast", "armature": "red", "animations": ["idle"], "count": 2}})";
constexpr const char* STONES =
    R"({"red": {"type": "fast", "armature": "red", "animations": ["idle", "select", "explode"], "count": 5},)"
    R"( "blue": {"type": "fast", "armature": "blue", "animations": ["idle"], "count": 1}})";

// The effects text first, then the stones text, which replaces an id both
// name in its place; the pools hold what the texts count.
TEST_F(PoolConfigTexts, ThePoolsHoldWhatTheTwoTextsCount) {
  write("graphicsConfigEffects", EFFECTS);
  write("graphicsConfigStones", STONES);
  auto assets = configure();
  ASSERT_TRUE(assets->fullCacheConfigured);
  const auto config = assets->poolConfig();
  EXPECT_EQ(config->ids(), (std::vector<std::string>{"lineExplosion", "red", "blue"}));
  EXPECT_EQ(config->find("red")->count, 5);
  EXPECT_EQ(EffectsPool::idleCount("lineExplosion"), 3u);
  EXPECT_EQ(ArmaturePool::getConcretePool("red").size(), 5u);
  EXPECT_EQ(ArmaturePool::getConcretePool("blue").size(), 1u);
  EXPECT_TRUE(ArmaturePool::failedIds().empty());
  // Read once: a changed text is not read again by the same assets.
  write("graphicsConfigStones", "{}");
  EXPECT_EQ(assets->poolConfig(), config);
}

// A text that does not parse, or is missing, stops nothing: it is logged
// and the other text still fills its pools.
TEST_F(PoolConfigTexts, ATextThatDoesNotParseIsLoggedAndTheOtherStillCounts) {
  const struct {
    const char* stones;  // none: no such file
    const char* logged;
  } cases[] = {{"{\"red\": {\"type\": ", "no JSON object"}, {nullptr, "No built-in text \"graphicsConfigStones\""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.logged);
    GraphicsTest::resetStatics();
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
    std::filesystem::remove(folder / "graphicsConfigStones.json");
    write("graphicsConfigEffects", EFFECTS);
    if (c.stones) write("graphicsConfigStones", c.stones);
    LogCapture log;
    auto assets = configure();
    EXPECT_TRUE(assets->fullCacheConfigured);
    EXPECT_GE(log.count(c.logged), 1);
    EXPECT_EQ(assets->poolConfig()->ids(), (std::vector<std::string>{"lineExplosion", "red"}));
    EXPECT_EQ(EffectsPool::idleCount("lineExplosion"), 3u);
    EXPECT_EQ(ArmaturePool::getConcretePool("red").size(), 2u);
  }
}

}  // namespace
}  // namespace stoneviewstest
