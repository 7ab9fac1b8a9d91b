// The resource catalogue on the headless engine: its own data folder (the
// cache), a chosen built-in folder, the start configuration of one run, and
// a frame loop that steps the loader's routines and delayed calls.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "display/textures/NativeTextureWrapper.h"
#include "foundation/Cc.h"
#include "foundation/ILogSink.h"
#include "foundation/Value.h"
#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "host/engine/Texture.h"
#include "host/headless/HeadlessEngine.h"
#include "host/system/BuiltinResources.h"
#include "support/DataFolderFixture.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/app/InternetExtension.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AvatarCacheLoader.h"
#include "vantrel/loader/CoreLoader.h"
#include "vantrel/loader/CoreResourceLoader.h"
#include "vantrel/loader/nativeLoaders/EmbedResourceManager.h"
#include "vantrel/loader/nativeLoaders/ILoadingItem.h"
#include "vantrel/loader/nativeLoaders/LocalResourceManager.h"
#include "vantrel/loader/nativeLoaders/NativeLoaderBase.h"
#include "vantrel/loader/nativeLoaders/NativeNetworkLoader.h"
#include "vantrel/location/LevelsManager.h"
#include "vantrel/net/RequestData.h"
#include "vantrel/resources/T.h"
#include "vantrel/services/CoroutineScheduler.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/social/SocialApi.h"

namespace catalogtest {

// The catalogue with its injected services set by hand.
class TestCatalogue : public vantrel::loader::CoreLoader {
 public:
  using CoreLoader::_eventDispatcher;
  using CoreLoader::_levelsManager;

  static std::shared_ptr<TestCatalogue> make() {
    auto catalogue = std::make_shared<TestCatalogue>();
    catalogue->_levelsManager = std::make_shared<vantrel::location::LevelsManager>();
    catalogue->_eventDispatcher = std::make_shared<foundation::events::EventDispatcher>();
    catalogue->initialise();
    return catalogue;
  }
};

// A picture arrives in the avatar cache as the loader hands one over.
inline void arrivePhoto(const std::string& url) {
  const std::vector<std::uint8_t> rgba = {1, 2, 3, 255};
  auto native = host::engine::Texture::fromPixels(1, 1, rgba, host::engine::Texture::RowOrder::TopRowFirst);
  vantrel::loader::AvatarCacheLoader::getInstance()->decode(
      foundation::Value(lumen::textures::NativeTextureWrapper::getTextureWrapper(native)), url);
}

// Library paths of a source's items, in the order they were queued.
inline std::vector<std::string> queued(vantrel::loader::nativeLoaders::INativeLoader* source) {
  std::vector<std::string> out;
  auto* base = dynamic_cast<vantrel::loader::nativeLoaders::NativeLoaderBase*>(source);
  if (!base) return out;
  for (const auto& item : base->items()) out.push_back(item->requestData()->localUrl);
  return out;
}

// Every log line as channel and values.
class Lines : public foundation::ILogSink {
 public:
  void handleCcLog(std::optional<std::string_view> channel, const foundation::ValueArray& values) override {
    std::string line(channel.value_or(""));
    for (const foundation::Value& v : values) line += " " + v.toString();
    lines.push_back(line);
  }
  std::string getLogContent() override { return {}; }
  std::optional<std::vector<std::uint8_t>> getZippedLogs(bool, bool) override { return std::nullopt; }
  std::vector<std::string> lines;
};

class CatalogTest : public testsupport::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    Cc::setLogSink(&log);
    vantrel::loader::CoreResourceLoader::killAllLoaders();
    vantrel::loader::AssetManager::reset();
    vantrel::resources::T::clear();
    vantrel::services::ConnectDialog::offers().clear();
  }
  void TearDown() override {
    if (catalogue) catalogue->destroy();
    catalogue.reset();
    if (auto* avatars = vantrel::loader::AvatarCacheLoader::getInstance()) avatars->destroy();
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
    vantrel::loader::CoreResourceLoader::killAllLoaders();
    vantrel::services::CoroutineScheduler::instance().StopAllCoroutines();
    vantrel::loader::AssetManager::reset();
    vantrel::resources::T::clear();
    vantrel::services::ConnectDialog::offers().clear();
    vantrel::social::SocialApi::setInstance(nullptr);
    vantrel::app::InternetExtension::setConnectionAvaliable(true);
    host::system::BuiltinResources::setFolder("");
    vantrel::loader::nativeLoaders::EmbedResourceManager::reset();
    vantrel::loader::nativeLoaders::LocalResourceManager::reset();
    vantrel::ApplicationConfig::getInstance()->destroy();
    Cc::setLogSink(nullptr);
    // Test packs link into the demo pack: take the links away, not what
    // they point at.
    std::filesystem::remove_all(folder + "/pack");
    DataFolderTest::TearDown();
  }

  // The start configuration and the device of one run of the game:
  // `resources` is the resource base, `builtins` the built-in folder ("" for
  // none).
  void configure(bool mobile, bool online, const std::string& resources = "", const std::string& builtins = "") {
    using foundation::Value;
    vantrel::ApplicationConfig::getInstance()->destroy();
    vantrel::ApplicationConfig::getInstance()->init(Value::map({{"appType", mobile ? "mobile" : "canvas"},
                                                                {"resources", resources},
                                                                {"version", "1"},
                                                                {"staticVersion", "7"},
                                                                {"lang", "en"}}));
    vantrel::app::InternetExtension::setConnectionAvaliable(online);
    host::system::BuiltinResources::setFolder(builtins.empty() ? folder + "/no-builtins" : builtins);
    vantrel::loader::nativeLoaders::EmbedResourceManager::reset();
    vantrel::loader::nativeLoaders::LocalResourceManager::reset();
  }

  // One frame: the delayed-call clock and the loader's routines move on.
  void frame() {
    const double dt = 0.01;
    step(static_cast<float>(dt));
    _time += dt;
    vantrel::services::CoroutineScheduler::instance().update(++_frame, _time);
  }
  // Frames until done() holds; downloads run on their own threads, so each
  // frame also lets a little wall time pass. False when it never held.
  bool pump(const std::function<bool()>& done, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      frame();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return done();
  }
  // Starts the loader and waits for its next "complete".
  bool startAndWait(vantrel::loader::CoreResourceLoader* loader) {
    bool completed = false;
    auto listener = foundation::events::EventListener::lambda([&](foundation::events::Event&) { completed = true; });
    loader->addEventListener(foundation::events::Event::COMPLETE, listener);
    loader->start();
    const bool ok = pump([&] { return completed; });
    loader->removeEventListener(foundation::events::Event::COMPLETE, listener);
    return ok;
  }
  bool loggedOn(const std::string& channel) const {
    for (const std::string& line : log.lines)
      if (line.rfind(channel + " ", 0) == 0) return true;
    return false;
  }
  bool logged(const std::string& part) const {
    for (const std::string& line : log.lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  Lines log;
  host::headless::HeadlessEngine engine;
  std::shared_ptr<TestCatalogue> catalogue;

 private:
  std::int64_t _frame = 0;
  double _time = 0;
};

}  // namespace catalogtest
