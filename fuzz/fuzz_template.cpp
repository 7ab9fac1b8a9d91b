// Reads arbitrary text as a UI template, compares it with a fixed template
// both ways and builds it on the headless back-end, switching from and back
// to the fixed one. A bad template may only refuse the screen.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "display/core/Lumen.h"
#include "display/display/Sprite.h"
#include "host/headless/HeadlessEngine.h"
#include "vantrel/ui/BitmapFontConfig.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "vantrel/ui/constructor/TemplateData.h"
#include "vantrel/ui/constructor/TemplateDifferense.h"
#include "vantrel/ui/constructor/UIConstructor.h"

using vantrel::ui::constructor::TemplateData;

namespace {

// Every text uses the display list's dynamic font.
class FuzzFonts : public vantrel::ui::BitmapFontsManager {
 public:
  void initFontsConfigs() override {
    addFontConfig(std::make_shared<vantrel::ui::BitmapFontConfig>("FallbackFont", "Demo", 18));
  }
};

const char* const FIXED = R"({"width":800,"height":600,"layers":[
  {"type":"sprite","instanceName":"PopupCanvas_CC","layers":[
    {"type":"button","instanceName":"ButtonExit","layers":[{"type":"image","instanceName":"up","textureName":"x"},
      {"type":"text","instanceName":"tfLabel","width":80,"height":20,"fontFace":"Demo","align":"center"}]},
    {"type":"text","instanceName":"tfTitle","width":200,"height":30,"fontFace":"Demo","align":"left"}]},
  {"type":"image","textureName":"x","scalingGridRect":{"x":1,"y":1,"width":2,"height":2}},
  {"type":"sprite","instanceName":"animationStar__big"}]})";

struct World {
  host::headless::HeadlessEngine engine;
  std::shared_ptr<lumen::display::Sprite> root = std::make_shared<lumen::display::Sprite>();
  std::shared_ptr<lumen::core::Lumen> lumen = std::make_shared<lumen::core::Lumen>(root);
  std::shared_ptr<TemplateData> fixed = std::make_shared<TemplateData>("fuzz", "fixed.json");
  World() {
    vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<FuzzFonts>());
    fixed->initilizeFromJson(FIXED);
  }
};

// Never torn down: the tween engine's tables go before statics at exit.
World& world() {
  static World* w = new World;
  return *w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  World& w = world();
  auto input = std::make_shared<TemplateData>("fuzz", "input.json");
  try {
    input->initilizeFromJson(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
    return 0;  // refused: the screen would not build
  }
  vantrel::ui::constructor::TemplateDifferense difference;
  input->difference(difference, nullptr);
  difference.reset();
  input->difference(difference, w.fixed.get());
  difference.reset();
  w.fixed->difference(difference, input.get());

  auto screen = std::make_shared<vantrel::ui::constructor::UIConstructor>();
  w.root->addChild(screen);
  screen->buildOrUpdateUI(w.fixed);
  screen->buildOrUpdateUI(input);
  screen->buildOrUpdateUI(w.fixed);
  screen->buildOrUpdateUI(input);
  w.engine.step(1.0 / 60.0);
  screen->removeFromParent(true);
  return 0;
}
