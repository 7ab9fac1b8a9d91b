// Template screens: building a dialog of about sixty layers from its parsed
// template, and a rotation switch between two variants of it, which keeps
// every named object and builds only the nameless layers again (the
// objects made per switch are reported).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "display/core/Lumen.h"
#include "display/display/Sprite.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "display/textures/TextureAtlas.h"
#include "host/engine/Texture.h"
#include "host/headless/HeadlessEngine.h"
#include "vantrel/ui/AtlasArray.h"
#include "vantrel/ui/BitmapFontConfig.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "vantrel/ui/constructor/TemplateData.h"
#include "vantrel/ui/constructor/UIConstructor.h"

using vantrel::ui::constructor::TemplateData;
using vantrel::ui::constructor::UIConstructor;

namespace {

class BenchFonts : public vantrel::ui::BitmapFontsManager {
 public:
  void initFontsConfigs() override {
    addFontConfig(std::make_shared<vantrel::ui::BitmapFontConfig>("FallbackFont", "Demo", 18));
  }
};

std::string num(double v) { return std::to_string(static_cast<int>(v)); }

// A dialog: a nine-slice back, a title, ten buttons (look and label), ten
// texts, ten icons, and a nameless row of eight decorations: 62 layers.
std::string dialogJson(bool portrait) {
  const double shift = portrait ? 0 : 200;
  std::string layers = R"({"type":"image","instanceName":"back","textureName":"panel","width":600,"height":500,)"
                       R"("scalingGridRect":{"x":4,"y":4,"width":8,"height":8}},)"
                       R"({"type":"text","instanceName":"tfTitle","width":300,"height":40,"fontFace":"Demo","align":"center"})";
  for (int i = 0; i < 10; ++i) {
    const std::string n = std::to_string(i);
    layers += R"(,{"type":"button","instanceName":"Button)" + n + R"(","x":)" + num(shift + i * 20) +
              R"(,"layers":[{"type":"image","instanceName":"up","textureName":"panel"},)"
              R"({"type":"text","instanceName":"tfLabel","width":80,"height":20,"fontFace":"Demo","align":"center"}]})";
    layers += R"(,{"type":"text","instanceName":"tfLine)" + n + R"(","y":)" + num(40 + i * 30) +
              R"(,"width":200,"height":24,"fontFace":"Demo","align":"left"})";
    layers += R"(,{"type":"image","instanceName":"icon)" + n + R"(","textureName":"panel","x":)" + num(i * 30) + "}";
  }
  layers += R"(,{"type":"sprite","layers":[)";
  for (int i = 0; i < 8; ++i) layers += std::string(i ? "," : "") + R"({"type":"image","textureName":"panel"})";
  layers += "]}";
  return std::string(R"({"width":)") + (portrait ? "720,\"height\":1280" : "1280,\"height\":720") +
         R"(,"layers":[{"type":"sprite","instanceName":"PopupCanvas_CC","layers":[)" + layers + "]}]}";
}

struct World {
  host::headless::HeadlessEngine engine;
  std::shared_ptr<lumen::display::Sprite> root = std::make_shared<lumen::display::Sprite>();
  std::shared_ptr<lumen::core::Lumen> lumen = std::make_shared<lumen::core::Lumen>(root);
  std::shared_ptr<vantrel::ui::AtlasArray> atlases = std::make_shared<vantrel::ui::AtlasArray>();
  std::shared_ptr<TemplateData> landscape = std::make_shared<TemplateData>("bench", "dialog_landscape.json");
  std::shared_ptr<TemplateData> portrait = std::make_shared<TemplateData>("bench", "dialog_portrait.json");
  World() {
    vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<BenchFonts>());
    auto texture = lumen::textures::LumenTexture::fromBitmapData(lumen::textures::NativeTextureWrapper::getTextureWrapper(
        host::engine::Texture::fromPixels(16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 255))));
    atlases->addAtlas(std::make_shared<lumen::textures::TextureAtlas>(
        texture, std::string(R"(<TextureAtlas><SubTexture name="panel" x="0" y="0" width="16" height="16"/></TextureAtlas>)")));
    landscape->initilizeFromJson(dialogJson(false));
    portrait->initilizeFromJson(dialogJson(true));
  }
  std::shared_ptr<UIConstructor> screen() {
    auto s = std::make_shared<UIConstructor>();
    s->setAtlasesArr(atlases);
    root->addChild(s);
    return s;
  }
};

// Never torn down: the tween engine's tables go before statics at exit.
World& world() {
  static World* w = new World;
  return *w;
}

void BM_BuildSixtyLayerDialog(benchmark::State& state) {
  World& w = world();
  std::size_t made = 0;
  for (auto _ : state) {
    auto screen = w.screen();
    const std::size_t before = UIConstructor::objectsCreated();
    screen->buildOrUpdateUI(w.landscape);
    made = UIConstructor::objectsCreated() - before;
    state.PauseTiming();
    screen->removeFromParent(true);
    state.ResumeTiming();
  }
  state.counters["objects"] = static_cast<double>(made);
}
BENCHMARK(BM_BuildSixtyLayerDialog)->Unit(benchmark::kMicrosecond);

void BM_RotationSwitch(benchmark::State& state) {
  World& w = world();
  auto screen = w.screen();
  screen->buildOrUpdateUI(w.landscape);
  bool toPortrait = true;
  std::size_t made = 0;
  for (auto _ : state) {
    const std::size_t before = UIConstructor::objectsCreated();
    screen->buildOrUpdateUI(toPortrait ? w.portrait : w.landscape);
    made = UIConstructor::objectsCreated() - before;
    toPortrait = !toPortrait;
  }
  state.counters["objects"] = static_cast<double>(made);
  state.counters["named"] = static_cast<double>(screen->namedCount());
  screen->removeFromParent(true);
}
BENCHMARK(BM_RotationSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace
