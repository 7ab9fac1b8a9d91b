// The demo pack's reward overlay: its templates, atlases and coin sparkle,
// as a run loads them.
#include "RewardLayerFixture.h"
#include "display/display/Image.h"
#include "support/DemoFonts.h"
#include "vantrel/EmbedManager.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"
#include "vantrel/loader/resourceDecoders/UITemplateDecoder.h"

namespace {

using namespace rewardtest;

// Swaps the small atlases and templates for the pack's own. Its tests call make() and not build(),
// which would destroy the templates decoded here and put the small ones in their place.
struct RewardLayerPackTest : RewardLayerTest {
  void loadAssets() override {
    const auto pack = [](const char* name) { return testsupport::packFile(M3_TEST_CONTENT_DIR, name); };
    vantrel::loader::resourceDecoders::UITemplateDecoder templates;
    templates.decode(foundation::Value(pack("lumenLibs/gameFieldUI.zip")), RewardEffectsLayer::TEMPLATE_LIBRARY);
    vantrel::loader::resourceDecoders::GraphicsFactoryDecoder graphics;
    graphics.decode(foundation::Value(pack("lumenLibs/uiAtlas.zip")), "UI_ATLAS");
    graphics.decode(foundation::Value(pack("lumenLibs/dialogAtlas.zip")), "DIALOG_ATLAS");
    graphics.decode(foundation::Value(pack("lumenLibs/common.zip")), "COMMON");
    // The libraries may need some frames to become ready, and the limit of 40 keeps a broken pack
    // from hanging the run. A fatal failure here, during SetUp(), keeps the test body from
    // running.
    for (int i = 0; i < 40 && !ready(); ++i) scene.frame();
    ASSERT_TRUE(ready());
  }
  static bool ready() {
    for (const char* name : {"UI_ATLAS", "DIALOG_ATLAS", "COMMON"}) {
      auto library = vantrel::loader::AssetManager::getByName(name);
      // A library that is not registered yet counts as not ready.
      if (!library || !library->isReady()) return false;
    }
    return true;
  }
};

TEST_F(RewardLayerPackTest, ThePacksOverlayFliesEveryRewardWithItsOwnPicture) {
  // Taken before make(), so every line logged while the overlay is built becomes a failure.
  const auto mark = logMark();
  make();
  for (const auto& line : scene.logSince(mark)) ADD_FAILURE() << line;
  ASSERT_TRUE(overlay->_lifesPanel && overlay->_coinsPanel && overlay->_boosterBlock);
  for (const char* booster : RewardWithBoostersEffectsLayer::BOOSTER_NAMES) {
    auto* button = overlay->getButtonForBooster(booster);
    ASSERT_TRUE(button && button->getBoosterButton()) << booster;
    // The icon has to be an element of its own, not the button's whole content.
    EXPECT_NE(button->getBoosterButton()->getTargetIcon(), button->getBoosterButton()->content.get()) << booster;
  }

  auto from = item(600, 300);
  RewardEffectsLayer::Rewards rewards;
  for (const char* name : {"coins", "Life", "unlimitedLives"}) rewards.push_back(reward(name, 1, from));
  for (const char* booster : RewardWithBoostersEffectsLayer::BOOSTER_NAMES) rewards.push_back(reward(booster, 1, from));
  overlay->showRewards(rewards);
  EXPECT_EQ(overlay->flyingIcons(), rewards.size());
  EXPECT_EQ(overlay->flyingParticles(), 6 * rewards.size()) << "the pack has the coin sparkle";
  const auto missing = vantrel::EmbedManager::getMissingTexture();
  int icons = 0;
  // Only images that are direct children of the overlay count here; those inside the panels and
  // buttons are not visited.
  for (int i = 0; i < overlay->numChildren(); ++i)
    if (auto* image = dynamic_cast<lumen::display::Image*>(overlay->getChildAt(i))) {
      ++icons;
      EXPECT_NE(image->texture(), missing.get()) << "every reward has its picture in the dialog atlas";
    }
  // Keeps the check in the loop from passing merely because no image was found.
  EXPECT_EQ(icons, static_cast<int>(rewards.size()));
  // Take-offs are 0.6 s apart, so the last of these rewards starts several seconds in; twelve
  // seconds cover all the flights and the completion.
  frames(12);
  EXPECT_EQ(overlay->flyingIcons(), 0u);
  EXPECT_EQ(completes(), 1);
  EXPECT_EQ(overlay->flyingParticles(), 0u);
}

}  // namespace
