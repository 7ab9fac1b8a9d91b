#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/support/LumenScene.h"
#include "display/tween/Tween.h"
#include "foundation/events/EventDispatcher.h"
#include "pollek/windows/PollekDialogManager.h"
#include "support/DemoFonts.h"
#include "support/RecordingAnalytics.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/app/Repository.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/resourceDecoders/FontsDecoder.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"
#include "vantrel/loader/resourceDecoders/UITemplateDecoder.h"
#include "vantrel/net/methods/LevelMethods.h"
#include "vantrel/state/ExtendedLevelState.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/windows/base/DialogWindowLumen.h"
#include "vantrel/windows/dialogManager/DialogManagerHelper.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"
#include "vantrel/servercalls/ServerCallsFixture.h"

namespace leveldialogs {

using foundation::Value;
namespace P = vantrel::windows::dialogManager::dialogWindowParams;

// A level as the dialogs see it: its number, score and bus; it counts what
// the dialogs ask of it instead of leaving or resuming for real.
class PlayedLevel : public vantrel::state::ExtendedLevelState {
 public:
  explicit PlayedLevel(int level, int score = 0) : ExtendedLevelState(level, nullptr) {
    _ed = bus;
    counter.setCounterValue(vantrel::game::LevelCounter::SCORES, score);
    _counter = &counter;
  }
  void dialogs(std::shared_ptr<vantrel::windows::dialogManager::DialogManager> manager) {
    _dialogManager = std::move(manager);
  }
  void resume() override { ++resumed; }
  void finishState() override { ++finished; }
  // The level's bus is a played board's.
  void useBus(std::shared_ptr<foundation::events::EventDispatcher> value) {
    bus = std::move(value);
    _ed = bus;
  }

  std::shared_ptr<foundation::events::EventDispatcher> bus = std::make_shared<foundation::events::EventDispatcher>();
  vantrel::game::LevelCounter counter;
  int resumed = 0;
  int finished = 0;
};

// The real local store and connector on the game test server (a mobile
// build, offline until a test goes online), under the title's dialog manager
// over the demo pack's dialog templates, atlas and fonts.
class LevelDialogs : public servercalls::ServerCalls {
 protected:
  void SetUp() override {
    tween::Tween::destroy();
    ServerCalls::SetUp();
    // The dialogs' tweens run on the display list's frames.
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(&scene.lumen->juggler());
    app = vantrel::app::Repository::getInstance();
    app->setStage(scene.lumen->stage());
    app->stageWidth(1280);
    app->stageHeight(720);
    app->isPortrait(false);
    vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<testsupport::DemoFonts>());
    const char* dialogs = "lumenLibs/allDialogLumen.zip";
    vantrel::loader::resourceDecoders::UITemplateDecoder templates;
    templates.decode(Value(pack(dialogs)), dialogs);
    vantrel::loader::resourceDecoders::FontsDecoder fonts;
    fonts.decode(Value(pack("lumenLibs/fonts.zip")), "lumenLibs/fonts.zip");
    vantrel::loader::resourceDecoders::GraphicsFactoryDecoder graphics;
    graphics.decode(Value(pack("lumenLibs/dialogAtlas.zip")), "DIALOG_ATLAS");
    for (int i = 0; i < 20 && !atlasReady(); ++i) scene.frame();
    layers = vantrel::app::ApplicationLayers::create();
    scene.root->addChild(layers);
    manager = std::make_shared<pollek::windows::PollekDialogManager>();
    app->dialogManager(manager);
    manager->start();
    manager->initWaitView();
  }
  void TearDown() override {
    manager->closeAll();
    run(0.5);
    app->dialogManager(nullptr);
    manager.reset();
    layers->removeFromParent();
    layers.reset();
    vantrel::loader::AssetManager::reset();
    vantrel::ui::UITemplateManager::getInstance()->destroy();
    vantrel::ui::BitmapFontsManager::setInstance(nullptr);
    ServerCalls::TearDown();
    tween::Tween::destroy();
  }

  static std::string pack(const std::string& name) { return testsupport::packFile(M3_TEST_CONTENT_DIR, name); }
  static bool atlasReady() {
    auto library = vantrel::loader::AssetManager::getByName("DIALOG_ATLAS");
    return library && library->isReady();
  }
  // Frames of the display list and the connector for that many seconds.
  void run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      scene.frame(1.0 / 60);
      connector->advanceTime(1.0f / 60);
      testsupport::stepRoutines();
    }
  }
  // Frames until done, on the wall clock (the test server answers on its thread).
  bool runUntil(const std::function<bool()>& done) {
    return pump([&] {
      scene.frame(1.0 / 60);
      return done();
    });
  }
  template <class W = vantrel::windows::base::DialogWindowLumen>
  W* current() const {
    return dynamic_cast<W*>(manager->currentWindow());
  }
  // A press and a release at the centre of the element.
  void tap(lumen::display::DisplayObject* element) {
    ASSERT_NE(element, nullptr);
    const auto bounds = element->getBounds(&scene.stage());
    const float x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
    scene.engine.pointerDown(x, y);
    scene.frame();
    scene.engine.pointerUp(x, y);
    scene.frame();
  }
  // "level.begin" on the device (and the server online): the level has its
  // record and the life is reserved.
  void beginLevel(int level) {
    call(std::make_shared<vantrel::net::methods::MethodLevelBegin>(level, 0, false, false));
  }
  Value levelOnDevice(int level) const { return store->levels()->findLevel(level); }
  std::string heard() {
    std::string out;
    for (const auto& received : server->received()) out += received.call + " " + servercalls::text(received.commands) + "\n";
    return out;
  }
  // How many "level.end" calls the server heard, and whether the first signed one was signed right.
  std::size_t levelEnds() {
    std::size_t n = 0;
    for (const auto& received : server->received()) {
      const std::string line = received.call + servercalls::text(received.commands);
      for (std::size_t at = line.find("level.end"); at != std::string::npos; at = line.find("level.end", at + 1)) ++n;
    }
    return n;
  }
  bool signedLevelEnd() {
    for (const auto& received : server->received())
      for (const auto& call : received.signedCalls)
        if (call == "level.end") return received.signatureOk;
    return false;
  }

  displaytest::LumenScene scene;
  vantrel::app::Repository* app = nullptr;
  std::shared_ptr<vantrel::app::ApplicationLayers> layers;
  std::shared_ptr<pollek::windows::PollekDialogManager> manager;
  testsupport::RecordingAnalytics analytics;
};

}  // namespace leveldialogs
