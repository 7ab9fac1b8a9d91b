// One scroll step of the map: a location of several hundred level labels
// scrolled to seeded positions; every step hides the labels out of view
// (one rectangle test per label). Runs on the headless engine with the demo
// pack's level labels.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "display/core/Lumen.h"
#include "display/display/Sprite.h"
#include "foundation/Value.h"
#include "foundation/misc/JsonCodec.h"
#include "host/engine/Png.h"
#include "host/headless/HeadlessEngine.h"
#include "pollek/location/PollekLocation.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/ZipAssetWrapper.h"
#include "vantrel/location/LevelBundleWriter.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/lumen/location/LocationContainer.h"
#include "vantrel/lumen/location/LocationRoadPoint.h"
#include "vantrel/lumen/location/LocationUI.h"
#include "vantrel/ui/components/scroll/UIScrollController.h"

namespace {

using foundation::Value;

// Binary mode keeps the zip bytes unchanged on every platform. A file that can't be opened gives
// an empty string, not an error.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Registers the zip bytes under the name and steps the engine until the library is ready. It gives
// up after 20 frames, a third of a second of engine time, so the result may be null or not ready
// yet.
std::shared_ptr<vantrel::loader::AssetsLibrary> load(host::headless::HeadlessEngine& engine, const std::string& name,
                                                     std::string bytes) {
  auto library = vantrel::loader::AssetManager::addAssetsFromAsset(
      name, std::make_shared<vantrel::loader::ZipAssetWrapper>(std::move(bytes)));
  for (int i = 0; i < 20 && library && !library->isReady(); ++i) engine.step(1.0 / 60.0);
  return library;
}

void BM_MapScrollStep(benchmark::State& state) {
  const int labels = static_cast<int>(state.range(0));
  host::headless::HeadlessEngine engine(host::headless::HeadlessEngine::Options{});
  auto root = std::make_shared<lumen::display::Sprite>();
  auto lumen = std::make_shared<lumen::core::Lumen>(root);
  auto* repository = vantrel::domain::M3Repository::getInstance();
  repository->stageWidth(720);
  repository->stageHeight(1280);
  load(engine, "COMMON", readFile(std::filesystem::path(M3_BENCH_CONTENT_DIR) / "lumenLibs" / "common.zip"));

  // A tall location: labels on a winding road, 90 px apart.
  const float height = 200.f + 90.f * static_cast<float>(labels);
  // The background is the first layer and takes the full height: 300 labels give 200 + 90 * 300 =
  // 27200 px, many times the 1280 px stage.
  Value layers = Value::array({Value::map({{"type", Value("image")}, {"instanceName", Value("back")},
                                           {"textureName", Value("back")}, {"width", Value(720)},
                                           {"height", Value(height)}})});
  // The fixed seed repeats the same road and, as the generator is used again below, the same
  // scroll targets for a given label count.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> across(60.f, 600.f);
  // The road climbs from the bottom: with 300 labels, lvl1 stands at y = 27100 and lvl300 at 27100
  // - 90 * 299 = 190. The names count from 1 to match levelBegin and levelEnd below.
  for (int i = 0; i < labels; ++i)
    layers.push(Value::map({{"type", Value("sprite")}, {"instanceName", Value("lvl" + std::to_string(i + 1))},
                            {"x", Value(across(rng))}, {"y", Value(height - 100.f - 90.f * static_cast<float>(i))}}));
  // Has to come before getLocationById(1), which looks up the location described here.
  vantrel::location::LocationManager::parseLocations(Value::array({Value::map(
      {{"location", Value(1)}, {"levelBegin", Value(1)}, {"levelEnd", Value(labels)}, {"exist", Value(true)}})}));
  vantrel::location::LevelBundleWriter zip("");
  {
    // The picture is stretched to the location's size by its template entry.
    const auto png = host::engine::Png::encode({4, 4, std::vector<std::uint8_t>(64, 180)});
    zip.addEntry("back.png", std::string(png.begin(), png.end()));
  }
  zip.addEntry("ui.json", *vantrel::misc::JsonCodec::jsonEncode(Value::map({{"layers", layers}})));
  auto graphics = load(engine, "bench_location", zip.bytes());
  auto view = std::make_shared<pollek::location::PollekLocation>(
      graphics, nullptr,
      vantrel::lumen::location::ILocation::LocationList{vantrel::location::LocationManager::getLocationById(1)}, nullptr);
  view->init();
  auto container = std::make_shared<vantrel::lumen::location::LocationContainer>();
  root->addChild(container);
  // The cast is unchecked: it relies on the view's locationMc really being a LocationUI.
  container->setLocation(std::static_pointer_cast<vantrel::lumen::location::LocationUI>(
      view->locationMc()->sharedFromThis<lumen::display::DisplayObject>()));

  // Thousands of seeded scroll targets, so no pattern repeats within a run.
  std::uniform_real_distribution<float> along(0.f, height);
  // Drawn before the loop, so that a timed step reads a ready number and doesn't pay for the
  // generator.
  std::vector<float> targets(8192);
  for (float& t : targets) t = along(rng);
  std::size_t next = 0;
  container->setScrollTo(360, height / 2, false);
  // Counts the labels left visible at mid-height. Set against "labels", it tells whether the
  // hiding took place, without which the timing would mean little.
  int shownMiddle = 0;
  for (const auto& label : view->levelPoints()) shownMiddle += label->visible();
  state.counters["shown_middle"] = shownMiddle;
  for (auto _ : state) {
    container->setScrollTo(360, targets[next], false);
    next = (next + 1) % targets.size();
  }
  // The same count after the last timed step, so it depends on which target the run ended on.
  int shown = 0;
  for (const auto& label : view->levelPoints()) shown += label->visible();
  state.counters["labels"] = static_cast<double>(view->levelPoints().size());
  state.counters["shown_last"] = shown;
  // One item is one scroll step, whatever the number of labels, so the reported rate is steps per
  // second.
  state.SetItemsProcessed(state.iterations());
  // The container leaves the stage before it is disposed, and the asset manager is reset last,
  // once the view is destroyed. The function runs again for the other label count and registers
  // the same two library names anew.
  container->removeFromParent();
  container->dispose();
  view->destroy();
  lumen->dispose();
  vantrel::loader::AssetManager::reset();
}
// Doubling the labels shows how the cost of a step grows with their number, as each one is tested.
BENCHMARK(BM_MapScrollStep)->Arg(300)->Arg(600);

}  // namespace
