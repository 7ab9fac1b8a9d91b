// The host component's frame poll when the screen keeps its size (what
// every frame pays once started; target under 1 microsecond), and one whole
// preloader frame on the headless back-end (poll, display clock, stuck
// timers, progress and the recorded draw calls of background and bar). The
// internet check stays pending throughout, so the preloader stays up.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "apps/m3start/StartTitle.h"
#include "host/engine/DrawCall.h"
#include "host/engine/SceneObject.h"
#include "host/headless/HeadlessEngine.h"
#include "host/system/DataFolder.h"
#include "vantrel/app/BasePreloader.h"
#include "vantrel/app/InternetExtension.h"
#include "vantrel/domain/SingletonManager.h"

namespace {

// The demo title's preloader, as m3start shows it.
using Preloader = m3start::StartPreloader;

struct Started {
  std::string folder;
  host::headless::HeadlessEngine engine;
  std::shared_ptr<host::engine::SceneObject> object;
  Preloader* preloader = nullptr;
  struct Quiet : vantrel::app::IApplication {
    void sendLog(const std::string&) override {}
  };
  Started() {
    vantrel::app::BasePreloader::registerMainClass(m3start::MAIN_CLASS, [] { return std::make_shared<Quiet>(); });
    char pattern[] = "/tmp/m3-bench-XXXXXX";
    folder = ::mkdtemp(pattern);
    host::system::DataFolder::setInternalPath(folder);
    vantrel::app::InternetExtension::setPinger(
        [](const std::string&, double) { return [] { return std::optional<bool>(); }; });
    object = host::engine::SceneObject::create("Preloader");
    preloader = object->addComponent<Preloader>();
    preloader->start();
    engine.step();
  }
  ~Started() {
    object->destroy();
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
    vantrel::app::NativePreloader::rootStage.reset();
    vantrel::app::InternetExtension::setPinger(nullptr);
    host::system::DataFolder::setInternalPath("");
    std::filesystem::remove_all(folder);
  }
};

void BM_FramePollWithoutResize(benchmark::State& state) {
  Started started;
  for (auto _ : state) started.preloader->update();
  state.counters["resizes"] = started.preloader->resizeCount();
}
BENCHMARK(BM_FramePollWithoutResize);

void BM_PreloaderFrameHeadless(benchmark::State& state) {
  Started started;
  for (auto _ : state) started.engine.step(1.0 / 600.0);  // stays inside the check's 6 s
  state.counters["draw_calls"] = static_cast<double>(started.engine.drawCalls().size());
}
BENCHMARK(BM_PreloaderFrameHeadless)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
