#pragma once
#include "../dialogs/WindowFixture.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"

namespace itemstest {

// The dialogs' windows over the demo pack, with the board screen's atlas the
// goal icons come from.
struct ItemsTest : dialogtest::WindowTest {
  void SetUp() override {
    WindowTest::SetUp();
    vantrel::loader::resourceDecoders::GraphicsFactoryDecoder graphics;
    graphics.decode(foundation::Value(dialogtest::packFile("lumenLibs/uiAtlas.zip")), "UI_ATLAS");
    for (int i = 0; i < 20 && !uiAtlasReady(); ++i) scene.frame();
  }
  static bool uiAtlasReady() {
    auto library = vantrel::loader::AssetManager::getByName("UI_ATLAS");
    return library && library->isReady();
  }
};

}  // namespace itemstest
