/*
 * Builds screens from the packed demo content the way the game does: decoders turn the zip bundles
 * into templates, fonts and an atlas, then a resize event makes the screen pick its landscape or
 * portrait template and build it. The fixture loads the bundles and waits for the atlas, and the
 * tests look at the finished elements, the log and the draw calls. The font registry is installed
 * before anything is decoded, and a derived fixture swaps it to run the same screen with the
 * title's own fonts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "UiFixture.h"
#include "display/display/Image.h"
#include "display/display/Scale9Image.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "foundation/Value.h"
#include "foundation/events/Event.h"
#include "pollek/ui/PollekBitmapFontsManager.h"
#include "tests/support/DemoFonts.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/resourceDecoders/FontsDecoder.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"
#include "vantrel/loader/resourceDecoders/UITemplateDecoder.h"
#include "vantrel/ui/constructor/UIOrientation.h"
#include "vantrel/ui/field/ClimbTextEffect.h"
#include "vantrel/ui/constructor/elements/UIButton.h"

using vantrel::ui::constructor::TemplateData;
using vantrel::ui::constructor::UIOrientation;
using vantrel::ui::constructor::elements::UIButton;

namespace {

const char* const GAME_FIELD_UI = "lumenLibs/gameFieldUI.zip";

// The content directory comes from the build as a macro, so names are given relative to it.
std::string packFile(const std::string& name) { return testsupport::packFile(M3_TEST_CONTENT_DIR, name); }

using testsupport::DemoFonts;

// The smallest concrete screen: it only names one template for each orientation, and UIOrientation
// does the choosing, building and switching.
class DemoScreen : public UIOrientation {
 public:
  std::shared_ptr<TemplateData> getTemplateSocialLandscape() override {
    return getTemplateData(GAME_FIELD_UI, "demoScreen_landscape.json");
  }
  std::shared_ptr<TemplateData> getTemplateSocialPortrait() override {
    return getTemplateData(GAME_FIELD_UI, "demoScreen_portrait.json");
  }
};

struct DemoTemplateTest : uitest::UiTest {
  // The fonts the pack's texts are read with.
  virtual std::shared_ptr<vantrel::ui::BitmapFontsManager> fonts() { return std::make_shared<DemoFonts>(); }
  void SetUp() override {
    UiTest::SetUp();
    // fonts() is virtual and called from SetUp, not from a constructor, so a derived fixture's
    // registry is the one used. The call also has to stay above the local decoder named fonts,
    // which hides the method from there on.
    vantrel::ui::BitmapFontsManager::setInstance(fonts());
    vantrel::loader::resourceDecoders::UITemplateDecoder templates;
    templates.decode(foundation::Value(packFile(GAME_FIELD_UI)), GAME_FIELD_UI);
    vantrel::loader::resourceDecoders::FontsDecoder fonts;
    fonts.decode(foundation::Value(packFile("lumenLibs/fonts.zip")), "lumenLibs/fonts.zip");
    vantrel::loader::resourceDecoders::GraphicsFactoryDecoder graphics;
    graphics.decode(foundation::Value(packFile("lumenLibs/uiAtlas.zip")), "UI_ATLAS");
    // The atlas isn't usable as soon as decode returns, so frames are run until it reports ready.
    // The loop gives up after 20 without failing, which is why the tests that need the atlas
    // assert ready() first.
    for (int i = 0; i < 20 && !ready(); ++i) scene.frame();
  }
  void TearDown() override {
    vantrel::loader::AssetManager::reset();
    UiTest::TearDown();
  }
  static bool ready() {
    auto library = vantrel::loader::AssetManager::getByName("UI_ATLAS");
    return library && library->isReady();
  }
  // The stage size changes before the event goes out, because listeners read the new size while
  // they handle it. The frame afterwards lets the rebuilt screen settle before it is inspected.
  void resize(int w, int h) {
    stage(w, h);
    foundation::events::Event event(vantrel::app::GameResizer::GAME_RESIZE_EVENT);
    repository->resizer()->dispatchEvent(event);
    scene.frame();
  }
};

TEST_F(DemoTemplateTest, TheDemoScreenBuildsDrawsSwitchesAndTaps) {
  ASSERT_TRUE(ready());
  ASSERT_NE(lumen::text::TextField::getBitmapFont("DRAguSans-Bold"), nullptr);
  auto screen = std::make_shared<DemoScreen>();
  screen->setAtlases("UI_ATLAS");
  screen->autoScale(true);
  scene.root->addChild(screen);
  // Marked before the first resize, since that is when the template is built and the messages
  // checked below are written.
  const auto mark = logMark();
  resize(1280, 720);
  ASSERT_EQ(screen->currentTemplate()->name(), "demoScreen_landscape.json");
  EXPECT_FALSE(logged(mark, "No texture"));
  EXPECT_TRUE(logged(mark, "Can't create animation for animationwinStar"));
  EXPECT_NE(dynamic_cast<lumen::display::Scale9Image*>(screen->getElement("Back")), nullptr);
  EXPECT_NE(dynamic_cast<lumen::display::Image*>(screen->getElement("Star")), nullptr);
  EXPECT_EQ(screen->getTextField("tfTitle")->fontName(), "DRAguSans-Bold");
  // DemoFonts has no bitmap font for this text, so it falls back. The same field gets the bitmap
  // font under the title's registry in TitleFontsTest.
  EXPECT_EQ(screen->getTextField("tfDynamic")->fontName(), "FallbackFont");
  screen->getTextField("tfTitle")->text("Demo");
  screen->getTextField("tfDynamic")->text("Dynamic text");
  scene.frame();
  // At least the atlas pictures, the bitmap font and the dynamic font.
  EXPECT_GE(scene.draws().size(), 3u);

  UIButton* play = screen->getButton("ButtonPlay");
  ASSERT_NE(play, nullptr);
  int taps = 0;
  play->addEventListener("triggered", lumen::events::EventListener::lambda([&](lumen::events::Event*) { ++taps; }));
  // The button's centre on the stage: its looks are 160 x 56.
  const auto centre = play->localToGlobal(foundation::geom::Point(80, 28));
  scene.engine.pointerDown(centre.x, centre.y);
  scene.frame();
  // The state is read while the pointer is still down, as the tap is only counted after the
  // release.
  EXPECT_EQ(play->state(), "down");
  EXPECT_TRUE(play->getElement("down")->visible());
  scene.engine.pointerUp(centre.x, centre.y);
  scene.frame();
  EXPECT_EQ(taps, 1);

  // Portrait: the other variant, the shared objects kept.
  auto* title = screen->getTextField("tfTitle");
  resize(720, 1280);
  EXPECT_EQ(screen->currentTemplate()->name(), "demoScreen_portrait.json");
  // Comparing pointers proves that the same objects were moved into the new layout and not built
  // again, so listeners and text set earlier survive a rotation.
  EXPECT_EQ(screen->getTextField("tfTitle"), title);
  EXPECT_EQ(screen->getButton("ButtonPlay"), play);
  EXPECT_EQ(screen->getElement("OnlyLandscape"), nullptr);
  EXPECT_NE(screen->getElement("OnlyPortrait"), nullptr);
  // Disposed here because TearDown resets the AssetManager, and the screen uses its atlas.
  screen->dispose();
}

TEST_F(DemoTemplateTest, EveryDemoTemplateParses) {
  for (const char* library : {"lumenLibs/allDialogLumen.zip", GAME_FIELD_UI}) {
    // SetUp has already decoded the game field pack, so as a rule only the dialogs are decoded
    // here.
    if (!vantrel::ui::UITemplateManager::getInstance()->hasLib(library)) {
      vantrel::loader::resourceDecoders::UITemplateDecoder decoder;
      decoder.decode(foundation::Value(packFile(library)), library);
    }
    auto files = vantrel::ui::UITemplateManager::getInstance()->getTemplateLibFilesList(library);
    ASSERT_NE(files, nullptr);
    EXPECT_GE(files->size(), 5u);
    for (const std::string& file : *files) {
      auto t = vantrel::ui::UITemplateManager::getInstance()->getTemplateData(library, file);
      // Fetching the data doesn't prove that it parses; initilize does that work, and any
      // exception text ends up in the failure message beside the file name.
      EXPECT_EQ(testsupport::errorText([&] { t->initilize(); }), "(nothing thrown)") << file;
      EXPECT_FALSE(t->layers.empty()) << file;
    }
  }
}

TEST_F(DemoTemplateTest, TheClimbLabelShowsTheMovesTakenInRed) {
  vantrel::loader::resourceDecoders::UITemplateDecoder decoder;
  decoder.decode(foundation::Value(packFile("lumenLibs/allDialogLumen.zip")), "lumenLibs/allDialogLumen.zip");
  const auto mark = logMark();
  // Zero isn't special: the label reads "-0", just as 3 gives "-3" and 12 gives "-12".
  for (int count : {3, 0, 12}) {
    auto label = std::make_shared<vantrel::ui::field::ClimbTextEffect>(count);
    auto* text = label->getTextField("ClimbTextEffect.txtLabel");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "-" + std::to_string(count));
    EXPECT_EQ(text->color(), 0xff5252u);
    label->dispose();
  }
  EXPECT_TRUE(logged(mark, "Climb label without its atlas")) << "the dialogs' atlas is not loaded here: text only";
}

// The title's own registry: every text of the demo screen takes its one
// bitmap font, registered from the fonts bundle.
struct TitleFontsTest : DemoTemplateTest {
  std::shared_ptr<vantrel::ui::BitmapFontsManager> fonts() override {
    return std::make_shared<pollek::ui::PollekBitmapFontsManager>();
  }
};

// Uses the same screen and bundles as the demo test, but here tfDynamic must not fall back to
// another face. A name the registry turns down would show up as "refused" in the log.
TEST_F(TitleFontsTest, TemplateTextsBuildWithTheTitlesBitmapFont) {
  ASSERT_TRUE(ready());
  ASSERT_NE(lumen::text::TextField::getBitmapFont("DRAguSans-Bold"), nullptr);
  auto screen = std::make_shared<DemoScreen>();
  screen->setAtlases("UI_ATLAS");
  scene.root->addChild(screen);
  const auto mark = logMark();
  resize(1280, 720);
  ASSERT_NE(screen->currentTemplate(), nullptr);
  EXPECT_FALSE(logged(mark, "refused"));
  // Whatever face or size a template asks for.
  for (const char* path : {"tfTitle", "tfDynamic", "ButtonPlay.tfLabel"}) {
    ASSERT_NE(screen->getTextField(path), nullptr) << path;
    EXPECT_EQ(screen->getTextField(path)->fontName(), "DRAguSans-Bold") << path;
  }
  screen->getTextField("tfTitle")->text("Demo");
  scene.frame();
  // One draw fewer than in the demo test is enough, as no text here uses a dynamic font.
  EXPECT_GE(scene.draws().size(), 2u);
  screen->dispose();
}

}  // namespace
