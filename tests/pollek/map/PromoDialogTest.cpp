// The cross-promotion dialog the map's promo button and idle timer ask for:
// the title answers its name with a window, and closing that window tells
// the caller, so the map's "dialog open" mark clears.
#include <gtest/gtest.h>

#include <memory>

#include "display/animation/Juggler.h"
#include "display/tween/Tween.h"
#include "pollek/map/MapFixture.h"
#include "pollek/windows/PollekDialogManager.h"
#include "pollek/windows/PollekLevelDialog.h"
#include "support/DemoFonts.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/loader/resourceDecoders/FontsDecoder.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"
#include "vantrel/loader/resourceDecoders/UITemplateDecoder.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/windows/dialogManager/DialogList.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace maptest {
namespace {

using vantrel::windows::dialogManager::DialogList;

// Runs the title's own dialog manager with real templates, fonts and atlas, where the visit
// fixture would only record the request.
struct PromoDialog : MapScene {
  std::shared_ptr<vantrel::app::ApplicationLayers> layers;
  std::shared_ptr<pollek::windows::PollekDialogManager> manager;

  void SetUp() override {
    MapScene::SetUp();
    tween::Tween::destroy();
    // Code that asks for the current juggler gets the scene's one, which moves on with the frames
    // the test plays.
    lumen::animation::Juggler::setCurrent(&scene.lumen->juggler());
    vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<testsupport::DemoFonts>());
    const auto pack = [](const char* name) { return testsupport::packFile(M3_TEST_CONTENT_DIR, name); };
    // The template manager is shared by the tests of a run, so the library is decoded by the first
    // one only.
    if (!vantrel::ui::UITemplateManager::getInstance()->hasLib("lumenLibs/allDialogLumen.zip")) {
      vantrel::loader::resourceDecoders::UITemplateDecoder templates;
      templates.decode(Value(pack("lumenLibs/allDialogLumen.zip")), "lumenLibs/allDialogLumen.zip");
    }
    vantrel::loader::resourceDecoders::FontsDecoder fonts;
    fonts.decode(Value(pack("lumenLibs/fonts.zip")), "lumenLibs/fonts.zip");
    vantrel::loader::resourceDecoders::GraphicsFactoryDecoder graphics;
    graphics.decode(Value(pack("lumenLibs/dialogAtlas.zip")), "DIALOG_ATLAS");
    // The atlas may need some frames after decoding before it is ready; the wait ends with the
    // first frame that finds it so, and after 20 at the latest.
    for (int i = 0; i < 20; ++i) {
      auto atlas = vantrel::loader::AssetManager::getByName("DIALOG_ATLAS");
      if (atlas && atlas->isReady()) break;
      scene.frame();
    }
    layers = vantrel::app::ApplicationLayers::create();
    scene.root->addChild(layers);
    manager = std::make_shared<pollek::windows::PollekDialogManager>();
    repository->dialogManager(manager);
    // Started last, when the layers are on the stage and the repository knows the manager.
    manager->start();
  }
  void TearDown() override {
    // Closing goes on over several frames, so half a second is played while the manager and its
    // layers still exist; only then are they let go.
    manager->closeAll();
    run(0.5);
    repository->dialogManager(nullptr);
    manager.reset();
    layers->removeFromParent();
    layers.reset();
    vantrel::ui::BitmapFontsManager::setInstance(nullptr);
    MapScene::TearDown();
    tween::Tween::destroy();
  }
  void run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) scene.frame(1.0 / 60);
  }
};

TEST_F(PromoDialog, TheTitleOpensTheCrossPromotionAndTellsTheCallerWhenItCloses) {
  ASSERT_TRUE(manager->hasWindow("GameChangeTemplate"));
  int closed = 0;
  // The callback counts its calls, so the test can tell a missing notice from a repeated one.
  manager->createWindow(DialogList::GAME_CHANGE_DIALOG,
                        std::make_shared<vantrel::windows::dialogManager::dialogWindowParams::GameChangeWindowParams>(
                            "gemHarbor", [&closed] { ++closed; }),
                        true);
  run(1.0);
  // The cast gives null both when no window is open and when the window is of another type, so one
  // check covers the two.
  ASSERT_TRUE(dynamic_cast<pollek::windows::PollekLevelDialog*>(manager->currentWindow()))
      << "a window stands for the name";
  EXPECT_EQ(closed, 0);
  // True means that the manager took the key for itself. The close needs frames too, which is why
  // the window and the count are looked at only after another second.
  EXPECT_TRUE(manager->onEscapeButtonClicked());
  run(1.0);
  EXPECT_EQ(manager->currentWindow(), nullptr);
  EXPECT_EQ(closed, 1) << "the caller hears of the close once";
}

// The screen's teardown disposes an open stand-in without closing it: its
// caller would open the next window over a screen being taken down.
TEST_F(PromoDialog, AStandInDisposedWithTheScreenNeverClosedTellsNoOne) {
  int closed = 0;
  manager->createWindow(DialogList::GAME_CHANGE_DIALOG,
                        std::make_shared<vantrel::windows::dialogManager::dialogWindowParams::GameChangeWindowParams>(
                            "gemHarbor", [&closed] { ++closed; }),
                        true);
  run(1.0);
  auto* window = dynamic_cast<pollek::windows::PollekLevelDialog*>(manager->currentWindow());
  ASSERT_TRUE(window);
  // The manager hands out a plain pointer. This shared one keeps the window alive through
  // dispose() and until dialogOnClose() has been given its address.
  auto keep = window->sharedFromThis<pollek::windows::PollekLevelDialog>();
  keep->dispose();
  EXPECT_EQ(closed, 0);
  // dispose() was called on the window directly, so the manager is told by hand that this window
  // is done, before TearDown closes what is left.
  manager->dialogOnClose(window);
}

}  // namespace
}  // namespace maptest
