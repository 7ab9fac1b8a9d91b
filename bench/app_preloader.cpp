// The host component's frame poll when the screen keeps its size (what
// every frame pays once started; target under 1 microsecond), and one whole
// preloader frame on the headless back-end (poll, display clock, stuck
// timers, progress and the recorded draw calls of background and bar). The
// internet check stays pending throughout, so the preloader stays up.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "display/display/Quad.h"
#include "host/engine/DrawCall.h"
#include "host/engine/SceneObject.h"
#include "host/headless/HeadlessEngine.h"
#include "host/system/DataFolder.h"
#include "vantrel/EmbedManager.h"
#include "vantrel/app/BasePreloader.h"
#include "vantrel/app/InternetExtension.h"
#include "vantrel/domain/SingletonManager.h"

namespace {

class Bar : public vantrel::app::BaseProgressBar {
 public:
  Bar() {
    fill = std::make_shared<lumen::display::Quad>(1, 16, 0xf0a020);
    addChild(std::make_shared<lumen::display::Quad>(300, 24, 0xebe1d2));
    addChild(fill);
  }
  std::shared_ptr<lumen::display::Quad> fill;

 protected:
  void updateProgress() override { fill->setSizeQuad(1 + 292 * static_cast<float>(_progress), 16); }
};

class Preloader : public vantrel::app::BasePreloader {
 public:
  using BasePreloader::BasePreloader;
  void initBack() override {
    if (auto texture = vantrel::EmbedManager::getTexture("Textures/preloader/back")) {
      _back = std::make_shared<lumen::display::Image>(texture);
      _container->addChild(_back);
    }
  }
  std::string mainClassName() const override { return "bench.Main"; }
  int swfWidth() const override { return 850; }
  int swfHeight() const override { return 640; }
  std::shared_ptr<vantrel::app::BaseProgressBar> createProgressBar() override {
    auto bar = std::make_shared<Bar>();
    _container->addChild(bar);
    return bar;
  }
};

struct Started {
  std::string folder;
  host::headless::HeadlessEngine engine;
  std::shared_ptr<host::engine::SceneObject> object;
  Preloader* preloader = nullptr;
  struct Quiet : vantrel::app::IApplication {
    void sendLog(const std::string&) override {}
  };
  Started() {
    vantrel::app::BasePreloader::registerMainClass("bench.Main", [] { return std::make_shared<Quiet>(); });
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
