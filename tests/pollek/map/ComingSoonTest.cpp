// The sign announcing further locations: its title from the demo template,
// and a tap that asks for the dialog about the last location.
#include <gtest/gtest.h>

#include "display/text/TextField.h"
#include "pollek/map/MapFixture.h"
#include "support/DemoFonts.h"
#include "support/RecordingDialogManager.h"
#include "vantrel/loader/resourceDecoders/FontsDecoder.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"
#include "vantrel/loader/resourceDecoders/UITemplateDecoder.h"
#include "vantrel/resources/T.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/ui/map/ComingSoonPanel.h"

namespace maptest {
namespace {

// Builds the sign from the demo template and checks its title and the dialog request that a tap
// produces. A recording dialog manager stands in the repository, so the request is stored for the
// test to read. Fonts, template and atlas must be in place before the sign is constructed, and the
// dialog manager before it is triggered.
struct ComingSoonTest : MapScene {
  std::shared_ptr<testsupport::RecordingDialogManager> dialogs = std::make_shared<testsupport::RecordingDialogManager>();
  void TearDown() override {
    // The repository and the fonts manager outlive the test, so both are cleared before the base
    // teardown.
    repository->dialogManager(nullptr);
    vantrel::ui::BitmapFontsManager::setInstance(nullptr);
    MapScene::TearDown();
  }
};

TEST_F(ComingSoonTest, TheSignShowsItsTitleAndOpensTheLastLocationsDialog) {
  vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<testsupport::DemoFonts>());
  const auto pack = [](const char* name) { return testsupport::packFile(M3_TEST_CONTENT_DIR, name); };
  // The template manager keeps its libraries between tests, so another test in the same process
  // may already have loaded this one.
  if (!vantrel::ui::UITemplateManager::getInstance()->hasLib("lumenLibs/gameFieldUI.zip")) {
    vantrel::loader::resourceDecoders::UITemplateDecoder templates;
    templates.decode(Value(pack("lumenLibs/gameFieldUI.zip")), "lumenLibs/gameFieldUI.zip");
  }
  vantrel::loader::resourceDecoders::FontsDecoder fonts;
  fonts.decode(Value(pack("lumenLibs/fonts.zip")), "lumenLibs/fonts.zip");
  vantrel::loader::resourceDecoders::GraphicsFactoryDecoder graphics;
  graphics.decode(Value(pack("lumenLibs/uiAtlas.zip")), "UI_ATLAS");
  // Frames are run until the atlas reports ready, 20 at most.
  for (int i = 0; i < 20; ++i) {
    auto atlas = vantrel::loader::AssetManager::getByName("UI_ATLAS");
    if (atlas && atlas->isReady()) break;
    scene.frame();
  }
  repository->dialogManager(dialogs);

  auto sign = std::make_shared<vantrel::ui::map::ComingSoonPanel>();
  ASSERT_TRUE(sign->_tfTitle);
  // Comparing with the looked-up text keeps the test independent of the wording.
  EXPECT_EQ(sign->_tfTitle->text(), vantrel::resources::T::text("comingSoonDialog_txtTitle"));
  // The handler is called directly, so no touch has to be simulated.
  sign->triggered();
  ASSERT_EQ(dialogs->requests.size(), 1u);
  EXPECT_EQ(dialogs->requests[0].name, "LastLocationTemplate");
  EXPECT_FALSE(dialogs->requests[0].params);

  sign->dispose();
}

}  // namespace
}  // namespace maptest
