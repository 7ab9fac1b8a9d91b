// The granny room on the headless engine from the demo pack: the room
// bundle, its templates, the "COMMON" clips and the dish pictures.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/tween/Tween.h"
#include "pollek/grannyRoom/GrannyStageContainer.h"
#include "pollek/grannyRoom/GrannyStageUI.h"
#include "pollek/states/PollekGrannyState.h"
#include "support/DemoFonts.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/domain/SpeakData.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/ZipAssetWrapper.h"
#include "vantrel/loader/resourceDecoders/FontsDecoder.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"
#include "vantrel/loader/resourceDecoders/UITemplateDecoder.h"
#include "vantrel/resources/T.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/ui/UiFixture.h"

namespace grannytest {

using vantrel::domain::QueueSpeakItem;
using vantrel::domain::SpeakData;

// Copies each line into its own shared object, so a constant list such as THREE_LINES can be used
// by several tests without one changing it for another.
inline std::shared_ptr<SpeakData> speakData(int location, std::vector<std::string> dishs,
                                            std::vector<QueueSpeakItem> items) {
  auto data = std::make_shared<SpeakData>(location);
  data->dishs = std::move(dishs);
  for (auto& item : items) data->queueSpeak.push_back(std::make_shared<QueueSpeakItem>(item));
  return data;
}

// Tests read nextMaps to learn whether the room has gone on, and how often: 0 while it plays, 1
// once it has left.
struct GrannyRoom : uitest::UiTest {
  std::shared_ptr<pollek::states::PollekGrannyState> state;
  int nextMaps = 0;

  void SetUp() override {
    // The base comes first because it sets up the scene used below. Tweens and texts are
    // process-wide, so leftovers of an earlier test are dropped before the room's content is
    // loaded.
    UiTest::SetUp();
    tween::Tween::destroy();
    vantrel::resources::T::clear();
    vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<testsupport::DemoFonts>());
    const auto pack = [](const char* name) { return testsupport::packFile(M3_TEST_CONTENT_DIR, name); };
    vantrel::loader::resourceDecoders::UITemplateDecoder templates;
    templates.decode(foundation::Value(pack("lumenLibs/gameFieldUI.zip")), "lumenLibs/gameFieldUI.zip");
    vantrel::loader::resourceDecoders::FontsDecoder fonts;
    fonts.decode(foundation::Value(pack("lumenLibs/fonts.zip")), "lumenLibs/fonts.zip");
    vantrel::loader::resourceDecoders::GraphicsFactoryDecoder graphics;
    graphics.decode(foundation::Value(pack("lumenLibs/uiAtlas.zip")), "UI_ATLAS");
    load("COMMON", "lumenLibs/common.zip");
    load(pollek::grannyRoom::GrannyStageContainerBase::BUNDLE, "lumenLibs/grannyRoom.zip");
    // load() waits for its own bundles; the atlas was handed straight to a decoder, so its frames
    // are run here, at most 20.
    for (int i = 0; i < 20 && !ready("UI_ATLAS"); ++i) scene.frame();
    // The dishes as the core loader leaves them: registered under their ids.
    vantrel::loader::AssetManager::setTextureFolder(M3_TEST_CONTENT_DIR);
    // Needs the texture folder set just before. Each picture is registered under the name it was
    // fetched by, which lets a test see with hasTexture() that the room released it.
    for (const char* id : {"1", "2", "3"}) {
      const std::string name = std::string(pollek::grannyRoom::GrannyStageContainerBase::DISH_TEXTURE) + id;
      vantrel::loader::AssetManager::addTexture(name, vantrel::loader::AssetManager::getTexture(name));
    }
    auto* layers = vantrel::app::M3ApplicationLayers::getInstance();
    // The layers object is a shared instance, so its map layer may already have a parent; it is
    // added only if it has none.
    if (!layers->mapLayer->parent()) scene.root->addChild(layers->mapLayer);
    // Counts instead of opening a map. The handler is static and captures this fixture, so
    // TearDown has to clear it before the fixture goes away.
    pollek::states::PollekGrannyState::openNextMapHandler = [this] { ++nextMaps; };
  }
  void TearDown() override {
    // The state stops while the assets and the scene still exist. It may be null here, as a test
    // can stop and drop it itself.
    if (state) state->stop();
    state.reset();
    pollek::states::PollekGrannyState::openNextMapHandler = nullptr;
    vantrel::loader::AssetManager::reset();
    tween::Tween::destroy();
    vantrel::resources::T::clear();
    UiTest::TearDown();
  }
  // An unknown name counts as not ready.
  static bool ready(const std::string& name) {
    auto library = vantrel::loader::AssetManager::getByName(name);
    return library && library->isReady();
  }
  void load(const std::string& name, const char* file) {
    auto library = vantrel::loader::AssetManager::addAssetsFromAsset(
        name, std::make_shared<vantrel::loader::ZipAssetWrapper>(
                  testsupport::packFile(M3_TEST_CONTENT_DIR, file)));
    for (int i = 0; i < 20 && library && !library->isReady(); ++i) scene.frame();
  }
  // The state started as the state manager starts it, with that data.
  pollek::states::PollekGrannyState& start(std::shared_ptr<SpeakData> speech, bool withData = true) {
    state = std::make_shared<pollek::states::PollekGrannyState>();
    // Three cases: no data at all plays the comic, data with a speech plays the dialogue, and data
    // with a null speech makes the room go straight on.
    if (withData) {
      auto data = std::make_shared<vantrel::state::GameStateData>();
      data->speakData = std::move(speech);
      state->setData(data);
    }
    state->initilizeLoad();
    state->initialize();
    return *state;
  }
  // Runs the clock in 0.05 s frames for that many seconds, or until `until`.
  template <class F>
  void runUntil(double seconds, F until) {
    // Adding 0.5 rounds to whole frames, so 28.9 seconds give 578. The condition is tested before
    // each frame: if it already holds, no time passes. Running out of time is not reported, so
    // callers check the outcome.
    for (int i = 0; i < static_cast<int>(seconds * 20 + 0.5) && !until(); ++i) scene.frame(0.05);
  }
  void run(double seconds) {
    runUntil(seconds, [] { return false; });
  }
};

}  // namespace grannytest
