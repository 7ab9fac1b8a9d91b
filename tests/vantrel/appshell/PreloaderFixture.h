// A host component on the headless engine with its own data folder and
// built-in copies, a main class that records what reaches it, and a fake
// wall clock.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "display/display/Quad.h"
#include "display/tween/Tween.h"
#include "foundation/MemoryLog.h"
#include "host/engine/SceneObject.h"
#include "host/headless/HeadlessEngine.h"
#include "host/net/HttpClient.h"
#include "host/system/BuiltinResources.h"
#include "host/system/Clock.h"
#include "host/system/DataFolder.h"
#include "host/system/PreferencesStore.h"
#include "vantrel/EmbedManager.h"
#include "vantrel/app/BasePreloader.h"
#include "vantrel/app/DeviceServices.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/LocalDataHelper.h"
#include "vantrel/domain/LocalDataProcessor.h"
#include "vantrel/domain/SingletonManager.h"

namespace apptest {

// Keeps the reports in arrival order, so a test that compares the whole vector also notices a
// repeated or missing one.
struct RecordingApp : vantrel::app::IApplication {
  std::vector<std::string> logs;
  int escapes = 0;
  void sendLog(const std::string& kind) override { logs.push_back(kind); }
  void escapeButtonClicked() override { ++escapes; }
};

class TestBar : public vantrel::app::BaseProgressBar {
 public:
  static constexpr float WIDTH = 300;
  TestBar() {
    auto track = std::make_shared<lumen::display::Quad>(WIDTH, 24, 0x202020);
    addChild(track);
    fill = std::make_shared<lumen::display::Quad>(1, 20, 0xf0c020);
    fill->x(2);
    fill->y(2);
    addChild(fill);
    // Must come after fill is created, because updateProgress() dereferences it.
    updateProgress();
  }
  std::shared_ptr<lumen::display::Quad> fill;

 protected:
  // The fill sits 2 pixels inside the track on each side, so a full bar is 296 wide and a
  // half-full one 148. At zero progress the width stays at 1 instead of vanishing.
  void updateProgress() override { fill->setSizeQuad(std::max(1.0, (WIDTH - 4) * _progress), 20); }
};

class TestPreloader : public vantrel::app::BasePreloader {
 public:
  using BasePreloader::BasePreloader;
  // Without a texture the background stays unset and the container gets no child for it, so tests
  // need no picture in their built-in folder.
  void initBack() override {
    if (auto texture = vantrel::EmbedManager::getTexture("Textures/preloader/back")) {
      _back = std::make_shared<lumen::display::Image>(texture);
      _container->addChild(_back);
    }
  }
  std::string mainClassName() const override { return "test.Main"; }
  int swfWidth() const override { return 850; }
  int swfHeight() const override { return 640; }
  std::shared_ptr<vantrel::app::BaseProgressBar> createProgressBar() override {
    auto bar = std::make_shared<TestBar>();
    _container->addChild(bar);
    return bar;
  }
  void sendLoadTrackEvent(const std::string& name) override { milestones.push_back(name); }
  std::vector<std::string> milestones;
};

// Puts the key directly in front of the JSON, the form in which the configuration files are
// stored. saved() cuts such a text after 32 characters, so the key has to be exactly that long.
inline std::string signed_(const std::string& json) { return vantrel::domain::LocalDataProcessor::calcKey(json) + json; }

struct PreloaderTest : ::testing::Test {
  std::string folder;
  host::system::FakeClock clock;
  std::unique_ptr<host::headless::HeadlessEngine> engine;
  std::shared_ptr<host::engine::SceneObject> object;
  // A raw pointer handed out by the scene object in make(), not owned here. It must not be used
  // once the object has been destroyed.
  TestPreloader* preloader = nullptr;
  std::shared_ptr<RecordingApp> app;
  int created = 0;

  void SetUp() override {
    // mkdtemp() writes the chosen name over the X's, so this has to be a writable array and not a
    // string literal.
    char pattern[] = "/tmp/m3-app-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder = pattern;
    host::system::DataFolder::setInternalPath(folder + "/data");
    host::system::PreferencesStore::reload();
    vantrel::domain::LocalDataHelper::resetPath();
    vantrel::domain::LocalDataHelper::mode = "";
    vantrel::app::DeviceServices::reset();
    created = 0;
    app.reset();
    pinged.clear();
    // A fixed start in milliseconds; time away from the game then depends on nothing but the
    // advance() calls of a test.
    clock.wallMs = 1.7e12;
    host::system::Clock::setFake(&clock);
    // The factory captures the fixture, so TearDown() has to unregister it. Keeping a share in app
    // lets a test read what the main class received.
    vantrel::app::BasePreloader::registerMainClass("test.Main", [this] {
      ++created;
      app = std::make_shared<RecordingApp>();
      return app;
    });
    // Pings fail at once unless a test says otherwise.
    ping(false);
  }
  // The ping's answer: true, false, or none yet.
  std::optional<bool> answer;
  std::vector<std::string> pinged;
  // Installs a pinger that notes the URL and hands back a function to poll. That function reads
  // the answer member at each call, so a test can start with no answer and assign one later
  // without installing a new pinger.
  void ping(std::optional<bool> value) {
    answer = value;
    vantrel::app::InternetExtension::setPinger([this](const std::string& url, double) {
      pinged.push_back(url);
      return [this] { return answer; };
    });
  }
  // Tests with several cases also call this by hand between rounds, followed by SetUp(). It
  // therefore has to cope with a test that made no engine or object, and it must undo each static
  // setting that SetUp() or a helper changed.
  void TearDown() override {
    if (object) object->destroy();
    object.reset();
    engine.reset();
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
    vantrel::app::NativePreloader::rootStage.reset();
    // A state's start leaves calls on the tween clock of this test's engine.
    tween::Tween::destroy();
    vantrel::app::BasePreloader::clearMainClasses();
    // The pinger captures the fixture and the clock is one of its members, while both are
    // registered in static places that outlive it.
    vantrel::app::InternetExtension::setPinger(nullptr);
    host::system::Clock::setFake(nullptr);
    vantrel::domain::LocalDataProcessor::enabled = false;
    vantrel::domain::LocalDataHelper::mode = "";
    vantrel::domain::LocalDataHelper::resetPath();
    host::system::BuiltinResources::setFolder("");
    host::system::DataFolder::setInternalPath("");
    host::system::PreferencesStore::reload();
    std::filesystem::remove_all(folder);
  }

  // The built-in copy, from the demo pack's folder layout.
  void builtIn(const std::string& fileText) {
    const std::string dir = folder + "/builtin/Dynamic/commands";
    std::filesystem::create_directories(dir);
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the folder is announced. The text is written unchanged; callers sign it or damage it
    // themselves.
    std::ofstream(dir + "/config.launchVars.bytes") << fileText;
    std::filesystem::create_directories(folder + "/builtin/Textures");
    host::system::BuiltinResources::setFolder(folder + "/builtin");
  }
  // Saved as the built-in copies' mode ("qa") names it.
  void saved(const std::string& fileText) {
    vantrel::domain::LocalDataHelper::mode = "qa";
    // The first 32 characters go in as the key and the rest as the body, without checking that
    // they match, which is how a test stores an edited file. A text shorter than 32 characters
    // makes substr() throw.
    vantrel::domain::LocalDataHelper::writeResponseInternal(
        "config.launchVars", fileText.substr(0, 32), fileText.substr(32),
        vantrel::domain::LocalDataHelper::PATH() + "commands/", false);
  }

  // Stops short of start(), so a test can watch the start itself fail. The engine has to exist
  // before the scene object is created.
  void make(int width = 1024, int height = 768) {
    host::headless::HeadlessEngine::Options options;
    options.width = width;
    options.height = height;
    engine = std::make_unique<host::headless::HeadlessEngine>(options);
    object = host::engine::SceneObject::create("Preloader");
    preloader = object->addComponent<TestPreloader>();
  }
  void start(int width = 1024, int height = 768) {
    make(width, height);
    preloader->start();
  }
  // Sixty default frames make one second of engine time. The fake wall clock is not moved here;
  // tests advance it separately.
  void frames(int count, double delta = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) engine->step(delta);
  }

  std::size_t logMark() const { return foundation::MemoryLog::instance().lines().size(); }
  std::vector<std::string> logSince(std::size_t mark) const {
    const auto& lines = foundation::MemoryLog::instance().lines();
    // The mark is limited to the current size, so a log that has become shorter gives an empty
    // result and not an invalid range.
    return std::vector<std::string>(lines.begin() + static_cast<long>(std::min(mark, lines.size())), lines.end());
  }
  std::string joinedLog(std::size_t mark) const {
    std::string all;
    for (const auto& l : logSince(mark)) all += l + "\n";
    return all;
  }
};

}  // namespace apptest
