/*
 * Builds a working dialog manager over the demo content, so tests can open, tap, resize and close
 * windows. WindowTest loads fonts, templates and the dialog atlas, waits for the atlas and then
 * starts the manager, which the repository hands to the windows. TearDown goes the other way,
 * closing windows before the manager and the loaded assets are dropped.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>

#include "DialogFixture.h"
#include "tests/support/DemoFonts.h"
#include "foundation/Value.h"
#include "pollek/windows/PollekDialogManager.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/resourceDecoders/FontsDecoder.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"
#include "vantrel/loader/resourceDecoders/UITemplateDecoder.h"
#include "vantrel/windows/base/DialogWindowLumen.h"
#include "vantrel/windows/dialogManager/DialogManagerHelper.h"

namespace dialogtest {

inline std::string packFile(const std::string& name) { return testsupport::packFile(M3_TEST_CONTENT_DIR, name); }

using testsupport::DemoFonts;

// The title's dialog manager over the demo pack's dialog templates, atlas
// and fonts, reachable through the repository as the windows reach it.
struct WindowTest : DialogTest {
  std::shared_ptr<pollek::windows::PollekDialogManager> manager;

  void SetUp() override {
    DialogTest::SetUp();
    vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<DemoFonts>());
    const char* dialogs = "lumenLibs/allDialogLumen.zip";
    vantrel::loader::resourceDecoders::UITemplateDecoder templates;
    templates.decode(foundation::Value(packFile(dialogs)), dialogs);
    vantrel::loader::resourceDecoders::FontsDecoder fonts;
    fonts.decode(foundation::Value(packFile("lumenLibs/fonts.zip")), "lumenLibs/fonts.zip");
    vantrel::loader::resourceDecoders::GraphicsFactoryDecoder graphics;
    graphics.decode(foundation::Value(packFile("lumenLibs/dialogAtlas.zip")), "DIALOG_ATLAS");
    // The atlas becomes ready over some frames; at most 20 are spent waiting.
    for (int i = 0; i < 20 && !atlasReady(); ++i) scene.frame();
    manager = std::make_shared<pollek::windows::PollekDialogManager>();
    wire(*manager);
    // Set before the start, so that whatever looks for the manager through the repository finds
    // it.
    repository->dialogManager(manager);
    manager->start();
    manager->initWaitView();
  }
  void TearDown() override {
    // Windows need frames to finish closing, so this comes while manager, repository and assets
    // are still there.
    manager->closeAll();
    run(0.5);
    repository->dialogManager(nullptr);
    manager.reset();
    vantrel::loader::AssetManager::reset();
    DialogTest::TearDown();
  }
  static bool atlasReady() {
    auto library = vantrel::loader::AssetManager::getByName("DIALOG_ATLAS");
    return library && library->isReady();
  }
  // Changes the stage first and sends the event second, so listeners already see the new size.
  void resize(int w, int h) {
    stage(w, h);
    foundation::events::Event event(vantrel::app::GameResizer::GAME_RESIZE_EVENT);
    repository->resizer()->dispatchEvent(event);
  }
  template <class W = vantrel::windows::base::DialogWindowLumen>
  W* current() const {
    // Null both when no window is open and when the one in front is of another type.
    return dynamic_cast<W*>(manager->currentWindow());
  }
  // A press and a release at the centre of the window's element.
  void tap(lumen::display::DisplayObject* element) {
    // On null this fails the test and returns from the helper alone; the calling test runs on.
    ASSERT_NE(element, nullptr);
    // Taken in stage coordinates, which the pointer uses: an element at x 100 with width 40 is
    // pressed at 120.
    const auto bounds = element->getBounds(&scene.stage());
    const float x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
    scene.engine.pointerDown(x, y);
    // A frame after the press and another after the release let the engine handle them as two
    // separate steps.
    scene.frame();
    scene.engine.pointerUp(x, y);
    scene.frame();
  }
};

}  // namespace dialogtest
