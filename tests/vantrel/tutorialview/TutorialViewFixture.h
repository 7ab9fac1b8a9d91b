#pragma once
// The display list with the application's layers, the repository's stage of
// 1280 x 720 and the tween clock of the dialogs' tests; the dialog atlas and
// templates of the demo pack on request.
#include <memory>

#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "tests/support/DemoFonts.h"
#include "vantrel/dialogs/DialogFixture.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"
#include "vantrel/loader/resourceDecoders/UITemplateDecoder.h"
#include "vantrel/tutorial/TutorialViewBlocker.h"

namespace tutorialviewtest {

using foundation::geom::Point;
using foundation::geom::Rectangle;

struct ViewTest : dialogtest::DialogTest {
  static constexpr float W = 1280, H = 720;

  void TearDown() override {
    vantrel::loader::AssetManager::reset();
    DialogTest::TearDown();
  }
  void loadDialogPack() {
    const std::string content = M3_TEST_CONTENT_DIR;
    vantrel::loader::resourceDecoders::UITemplateDecoder templates;
    const char* dialogs = "lumenLibs/allDialogLumen.zip";
    templates.decode(foundation::Value(testsupport::packFile(content, dialogs)), dialogs);
    vantrel::loader::resourceDecoders::GraphicsFactoryDecoder graphics;
    graphics.decode(foundation::Value(testsupport::packFile(content, "lumenLibs/dialogAtlas.zip")), "DIALOG_ATLAS");
    for (int i = 0; i < 20; ++i) {
      auto library = vantrel::loader::AssetManager::getByName("DIALOG_ATLAS");
      if (library && library->isReady()) break;
      scene.frame();
    }
  }
  std::shared_ptr<vantrel::tutorial::TutorialViewBlocker> blocker() {
    auto b = std::make_shared<vantrel::tutorial::TutorialViewBlocker>();
    scene.root->addChild(b);
    return b;
  }
  // A sprite at (x, y) with the given scale, on the stage.
  std::shared_ptr<lumen::display::Sprite> sprite(float x, float y, float scale = 1) {
    auto s = std::make_shared<lumen::display::Sprite>();
    s->x(x);
    s->y(y);
    s->scaleX(scale);
    s->scaleY(scale);
    scene.root->addChild(s);
    return s;
  }
  static bool blocked(vantrel::tutorial::TutorialViewBlocker& b, float x, float y) {
    return b.hitTest(b.globalToLocal(Point(x, y))) != nullptr;
  }
};

}  // namespace tutorialviewtest
