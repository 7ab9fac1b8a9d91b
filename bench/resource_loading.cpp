// Loading every bundle of the demo pack from the device cache, as a start-up
// with a warm cache does: one resource loader, every library under "AUTO",
// five at a time per source, the routines stepped frame by frame at 60 Hz.
// Target: under 300 ms for the whole set.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Cc.h"
#include "foundation/MemoryLog.h"
#include "foundation/Value.h"
#include "foundation/events/Event.h"
#include "host/engine/Application.h"
#include "host/system/BuiltinResources.h"
#include "host/system/DataFolder.h"
#include "host/system/FileLayer.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/app/InternetExtension.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/loader/CoreResourceLoader.h"
#include "vantrel/loader/nativeLoaders/EmbedResourceManager.h"
#include "vantrel/loader/nativeLoaders/LocalResourceManager.h"
#include "vantrel/loader/resourceDecoders/ResourceDecoderBase.h"
#include "vantrel/services/CoroutineScheduler.h"

#ifndef M3_BENCH_CONTENT_DIR
// Without a path from the build, the folder is looked up relative to the working directory.
#define M3_BENCH_CONTENT_DIR "content"
#endif

namespace {

namespace fs = std::filesystem;
using vantrel::loader::nativeLoaders::LocalResourceManager;

// Does no real decoding, so the timing covers the loading rather than the use of the content. An
// item that isn't a string adds no bytes but still counts, as the benchmark compares count with
// the number of bundles.
struct CountingDecoder : vantrel::loader::resourceDecoders::ResourceDecoderBase {
  void decode(const foundation::Value& item, const std::string&) override {
    bytes += item.isString() ? item.asString().size() : 0;
    ++count;
  }
  std::size_t bytes = 0;
  int count = 0;
};

// A data folder whose cache holds every bundle of the pack.
struct WarmCache {
  // The constructor redirects process-wide state (log sink, folders, configuration) and the
  // destructor puts back defaults, so only one of these should live at a time.
  std::string folder;
  std::vector<std::string> libs;
  foundation::MemoryLog log;
  WarmCache() {
    Cc::setLogSink(&log);
    host::engine::Application::hooks().log = [](const std::string&, bool) {};
    // mkdtemp overwrites the X's in place, so this must be a writable array and not a pointer to a
    // literal.
    char pattern[] = "/tmp/m3-bench-XXXXXX";
    folder = ::mkdtemp(pattern);
    host::system::DataFolder::setInternalPath(folder);
    // No built-in lists: every copy comes from the cache.
    host::system::BuiltinResources::setFolder(folder + "/none");
    vantrel::loader::nativeLoaders::EmbedResourceManager::reset();
    LocalResourceManager::reset();
    vantrel::ApplicationConfig::getInstance()->init(
        foundation::Value::map({{"appType", "mobile"}, {"version", "1"}, {"resources", "http://res.invalid/"}}));
    // With the connection marked as down and a host name under the reserved .invalid domain, the
    // bundles have to come from the cache.
    vantrel::app::InternetExtension::setConnectionAvaliable(false);
    const fs::path content = M3_BENCH_CONTENT_DIR;
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".zip") continue;
      // The key is the path below the content folder with forward slashes: content/a/b.zip is
      // stored as a/b.zip. The benchmark later asks the loader for these same keys.
      const std::string lib = fs::relative(entry.path(), content).generic_string();
      LocalResourceManager::saveOrUpdateFile(lib, *host::system::FileLayer::read(entry.path().string()), "1");
      libs.push_back(lib);
    }
    LocalResourceManager::reset();
  }
  ~WarmCache() {
    // Singletons go first, while the folder and log they may use still exist. The sink must leave
    // the log member before that member is destroyed, and the folder is deleted last.
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
    vantrel::loader::nativeLoaders::EmbedResourceManager::reset();
    LocalResourceManager::reset();
    host::system::BuiltinResources::setFolder("");
    host::system::DataFolder::setInternalPath("");
    host::engine::Application::hooks().log = nullptr;
    Cc::setLogSink(&foundation::MemoryLog::instance());
    fs::remove_all(folder);
  }
};

void BM_LoadEveryBundleFromTheCache(benchmark::State& state) {
  // Filling the cache happens before the loop, so it is not timed.
  WarmCache cache;
  if (cache.libs.empty()) {
    state.SkipWithError("no bundles: build the content_pack target");
    return;
  }
  auto& scheduler = vantrel::services::CoroutineScheduler::instance();
  // Kept outside the loop so that the scheduler's frame number and clock keep rising from one
  // iteration to the next.
  std::int64_t frame = 0;
  double now = 0;
  int frames = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Each run reads the folder's lists afresh, as a start does.
    LocalResourceManager::reset();
    vantrel::loader::CoreResourceLoader loader("bench");
    // A fresh decoder per iteration starts count at 0, which the check below relies on.
    auto decoder = std::make_shared<CountingDecoder>();
    bool complete = false;
    auto onComplete = foundation::events::EventListener::lambda([&](foundation::events::Event&) { complete = true; });
    // Added before start(), so that even an early completion is heard.
    loader.addEventListener("complete", onComplete);
    for (const auto& lib : cache.libs) loader.addLib(lib, lib, decoder);
    loader.start();
    frames = 0;
    // The limit ends a load that never completes instead of hanging the benchmark.
    while (!complete && frames < 100000) {
      // Time is simulated: 60 passes add one second to the clock without sleeping, so the result
      // measures work and not waiting for frames.
      now += 1.0 / 60;
      scheduler.update(++frame, now);
      ++frames;
    }
    if (decoder->count != static_cast<int>(cache.libs.size())) state.SkipWithError("a bundle did not load");
    bytes = decoder->bytes;
    loader.destroy();
  }
  state.counters["bundles"] = static_cast<double>(cache.libs.size());
  // Frames and bytes are those of the last iteration, not sums or averages.
  state.counters["frames"] = frames;
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LoadEveryBundleFromTheCache)->Unit(benchmark::kMillisecond);

}  // namespace
