#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "foundation/Cc.h"
#include "foundation/MemoryLog.h"
#include "foundation/Value.h"
#include "foundation/events/Event.h"
#include "foundation/misc/JsonExtension.h"
#include "host/engine/Application.h"
#include "host/net/HttpClient.h"
#include "host/system/BuiltinResources.h"
#include "host/system/FileLayer.h"
#include "support/DataFolderFixture.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/app/InternetExtension.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/loader/CoreResourceLoader.h"
#include "vantrel/loader/nativeLoaders/EmbedResourceManager.h"
#include "vantrel/loader/nativeLoaders/LocalResourceManager.h"
#include "vantrel/loader/nativeLoaders/NetworkLoadingItem.h"
#include "vantrel/loader/resourceDecoders/ResourceDecoderBase.h"
#include "vantrel/services/CoroutineScheduler.h"
#include "vantrel/services/SupportServices.h"

namespace loadertest {

// Keeps what it was given; completes at once unless told to wait.
class RecordingDecoder : public vantrel::loader::resourceDecoders::ResourceDecoderBase {
 public:
  explicit RecordingDecoder(bool instant = true) { _isInstantCompletion = instant; }
  // Content that is not a string is recorded as "<object>", with the value itself kept in
  // lastItem. A decoder that is not instant raises the count of open work here, and it stays
  // raised until finishWork.
  void decode(const foundation::Value& item, const std::string& libId) override {
    decoded.push_back(item.isString() ? item.asString() : std::string("<object>"));
    lastItem = item;
    libIds.push_back(libId);
    if (!_isInstantCompletion) ++_decodingAgentsInWorkCount;
  }
  void failed(const std::string& libId) override { failedIds.push_back(libId); }
  // A decoder that waited finishes its work.
  void finishWork() {
    // The count is cleared before the event goes out, so a listener that asks whether the decoder
    // is finished already gets yes.
    _decodingAgentsInWorkCount = 0;
    foundation::events::Event complete("complete");
    dispatchEvent(complete);
  }
  std::vector<std::string> decoded;
  std::vector<std::string> libIds;
  std::vector<std::string> failedIds;
  foundation::Value lastItem;
};

// A reply that is there at once.
class ReadyRequest : public host::net::HttpRequest {
 public:
  ReadyRequest(host::net::HttpRequestSpec spec, long status, std::string error, std::string body,
               std::vector<host::net::Header> headers = {})
      : HttpRequest(std::move(spec), NoTransfer{}) {
    // Finishing in the constructor stores the reply before anybody can hold the request or ask
    // about it.
    finish(status, std::move(error), std::move(body), std::move(headers));
  }
};

// A transfer that never answers by itself.
class StalledRequest : public host::net::HttpRequest {
 public:
  explicit StalledRequest(host::net::HttpRequestSpec spec) : HttpRequest(std::move(spec), NoTransfer{}) {}
  bool done() const override { return answered; }
  double progress() const override { return progressValue; }
  void answer(std::string body) {
    // The reply is stored first and answered set last, so done never reports true without a result
    // behind it.
    finish(200, "", std::move(body), {});
    answered = true;
  }
  bool answered = false;
  double progressValue = 0;
};

// Temporary data and built-in folders, the configuration, the routine and
// delayed-call clocks driven by hand, a private log.
class LoaderTest : public testsupport::DataFolderTest {
 protected:
  void SetUp() override {
    // Must run first, since the paths below are built from folder.
    DataFolderTest::SetUp();
    // The sink points at a member, so TearDown has to hand logging back to the shared log before
    // the fixture is destroyed.
    Cc::setLogSink(&log);
    pack = folder + "/pack";
    host::system::FileLayer::ensureFolder(pack + "/Embed");
    host::system::BuiltinResources::setFolder(pack);
    // The managers are static and may carry lists from an earlier test, so they are reset once the
    // new folder is set.
    resetLists();
    configure(true);
    vantrel::app::InternetExtension::setConnectionAvaliable(true);
    host::engine::Application::hooks().log = [this](const std::string& text, bool) { hostLines.push_back(text); };
    vantrel::services::ConnectDialog::offers().clear();
    vantrel::services::CoroutineScheduler::instance().StopAllCoroutines();
  }
  void TearDown() override {
    // Loaders left behind by a test are ended first, while the services, transport and singletons
    // they may use are still in place.
    vantrel::loader::CoreResourceLoader::killAllLoaders();
    vantrel::services::CoroutineScheduler::instance().StopAllCoroutines();
    vantrel::services::ConnectDialog::offers().clear();
    host::net::HttpClient::setTransport(nullptr);
    host::engine::Application::hooks().log = nullptr;
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
    vantrel::loader::nativeLoaders::EmbedResourceManager::reset();
    vantrel::loader::nativeLoaders::LocalResourceManager::reset();
    vantrel::loader::nativeLoaders::NetworkLoadingItem::SERVER_VERSION = "unknown";
    host::system::BuiltinResources::setFolder("");
    Cc::setLogSink(&foundation::MemoryLog::instance());
    DataFolderTest::TearDown();
  }

  // Version 2 is what the expected URLs carry as ?v=2. The mobile type is the one that lets
  // downloads be written to the cache.
  void configure(bool mobile, const std::string& resources = "http://res.test/") {
    vantrel::ApplicationConfig::getInstance()->init(foundation::Value::map(
        {{"appType", mobile ? "mobile" : "canvas"}, {"version", "2"}, {"resources", resources}}));
  }
  // The built-in lists: library path -> version, each a single file holding `bytes`.
  void builtIn(const std::vector<std::pair<std::string, std::string>>& libs, const std::string& bytes = "embed") {
    foundation::Value resources = foundation::Value::map();
    foundation::Value versions = foundation::Value::map();
    int n = 0;
    for (const auto& [path, version] : libs) {
      // Libraries get numbered files in call order, Res/lib0, Res/lib1 and so on, so a library
      // path with slashes never has to exist inside the pack.
      const std::string resource = "Res/lib" + std::to_string(n++);
      resources.set(path, foundation::Value::map({{"type", "file"}, {"resource_path", resource}}));
      versions.set(path, version);
      write(pack + "/" + resource, bytes);
    }
    // Two lists are written: one tells where each library's file is, the other its version. An
    // empty argument writes both lists empty, which is how a test removes the built-in copies of
    // an earlier round.
    write(pack + "/Embed/embed_resources", *vantrel::misc::JsonExtension::toJson(resources));
    write(pack + "/Embed/static_files", *vantrel::misc::JsonExtension::toJson(versions));
    resetLists();
  }
  // The path must contain a slash, because the part before the last one is the folder that gets
  // created.
  void write(const std::string& path, const std::string& bytes) {
    const auto slash = path.rfind('/');
    host::system::FileLayer::ensureFolder(path.substr(0, slash));
    host::system::FileLayer::replace(path, bytes, path.substr(0, slash) + "/tmp");
  }
  void resetLists() {
    vantrel::loader::nativeLoaders::EmbedResourceManager::reset();
    vantrel::loader::nativeLoaders::LocalResourceManager::reset();
  }

  // One frame: the engine's clock moves, routines step, delayed calls run.
  void frame(double seconds = 0.02) {
    // The clock moves before the routines run, so they see the new time: the first default frame
    // is number 2 at 1.02 seconds.
    now += seconds;
    ++frameNo;
    vantrel::services::CoroutineScheduler::instance().update(frameNo, now);
    step(static_cast<float>(seconds));
  }
  // Frames until done; the built-in reads and transfers run on threads of
  // their own, so each frame also lets a millisecond pass.
  template <class Done>
  bool framesUntil(Done done, int limit = 3000, double seconds = 0.02) {
    // The condition is tested before each frame, so one that already holds costs no frame. The
    // default limit covers 3000 frames of 0.02 s, a minute of engine time. The condition is called
    // several times per round and must not change anything.
    for (int i = 0; i < limit && !done(); ++i) {
      frame(seconds);
      if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  std::string allLog() const { return log.content(); }
  std::string hostLog() const {
    std::string out;
    for (const auto& line : hostLines) out += line + "\n";
    return out;
  }

  std::string pack;
  foundation::MemoryLog log;
  std::vector<std::string> hostLines;
  double now = 1;
  std::int64_t frameNo = 1;
};

// Counts the loader's own events.
struct LoaderEvents {
  // The listeners are initialised with the members, before this body registers them. They capture
  // this, so a copied LoaderEvents would still count into the original.
  explicit LoaderEvents(foundation::events::EventDispatcher& loader) : loader(loader) {
    loader.addEventListener("complete", onComplete);
    loader.addEventListener("cancel", onCancel);
  }
  // Uses the loader, so this object has to be destroyed before it. Declaring it after the loader
  // in the same scope ensures that.
  ~LoaderEvents() {
    loader.removeEventListener("complete", onComplete);
    loader.removeEventListener("cancel", onCancel);
  }
  foundation::events::EventDispatcher& loader;
  int completes = 0;
  int cancels = 0;
  foundation::events::EventListener onComplete =
      foundation::events::EventListener::lambda([this](foundation::events::Event&) { ++completes; });
  foundation::events::EventListener onCancel =
      foundation::events::EventListener::lambda([this](foundation::events::Event&) { ++cancels; });
};

}  // namespace loadertest
