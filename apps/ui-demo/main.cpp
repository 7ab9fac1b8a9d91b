// ui-demo: the demo pack's template test screen in a window, built by the UI
// constructor from the pack's template library, UI atlas and fonts bundle.
#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "apps/DemoMain.h"
#include "apps/DemoPack.h"
#include "apps/DemoSdl.h"
#include "display/core/Lumen.h"
#include "display/display/DisplayObject.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "foundation/Value.h"
#include "host/engine/Camera.h"
#include "host/engine/Png.h"
#include "host/engine/Screen.h"
#include "host/gl/GlEngine.h"
#include "pollek/ui/PollekBitmapFontsManager.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/resourceDecoders/FontsDecoder.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"
#include "vantrel/loader/resourceDecoders/UITemplateDecoder.h"
#include "vantrel/ui/BitmapFontConfig.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/ui/constructor/TemplateData.h"
#include "vantrel/ui/constructor/UIOrientation.h"
#include "vantrel/ui/constructor/elements/UIButton.h"

#ifndef M3_CONTENT_DIR
// A relative path, used when the build sets no content folder of its own; it then resolves against
// the directory the program is started from, and --content replaces it.
#define M3_CONTENT_DIR "content"
#endif

namespace {

const char* USAGE =
    "usage: ui-demo [--size WxH] [--resize WxH] [--tap BUTTON] [--frames N]\n"
    "               [--screenshot FILE] [--content DIR]\n"
    "\n"
    "Opens a window with the demo pack's template test screen (\"demoScreen\" of\n"
    "lumenLibs/gameFieldUI.zip): buttons, texts in the title's bitmap font and in\n"
    "the dynamic font, plain and nine-slice images and an animation layer. The\n"
    "landscape or portrait variant follows the window's shape.\n"
    "\n"
    "  --size WxH         the window's size (default 960x540)\n"
    "  --resize WxH       once the screen is shown, resize the window to WxH\n"
    "  --tap BUTTON       then press and release the pointer at the centre of the\n"
    "                     named button (ButtonPlay, ButtonQuit)\n"
    "  --frames N         stop after N frames, or after the script when it takes more\n"
    "                     (default: until the window is closed, or 3 frames after\n"
    "                     the script with --screenshot)\n"
    "  --screenshot FILE  save the last frame as PNG\n"
    "  --content DIR      the demo content pack (default: the build's content folder)\n"
    "\n"
    "Prints \"template: NAME\" whenever a variant is shown, \"layer PATH: X Y W H\"\n"
    "(window pixels) for the screen's named layers, and \"triggered: BUTTON\" when a\n"
    "button triggers. Exit codes: 0 ok, 1 failure, 2 bad arguments.\n";

// Serves both as the file's path inside the pack and as the name the decoded templates are filed
// under. run() decodes the library with this string and DemoScreen asks for its templates with it,
// so the two must stay the same.
const char* const LIBRARY = "lumenLibs/gameFieldUI.zip";
// Paths handed to getElement() by report(). A name that the shown variant does not have is skipped
// there, so layers that belong to a single orientation can stand in this list too.
const char* const LAYERS[] = {"Back",       "tfTitle", "tfDynamic",     "Star",         "ButtonPlay",
                              "ButtonQuit", "OnlyLandscape", "OnlyPortrait", "animationwinStar"};
const char* const BUTTONS[] = {"ButtonPlay", "ButtonQuit"};

using demo::packFile;

// Only supplies the two templates; choosing between them and building the layers is left to
// UIOrientation. Both getters look the template up by library name, so the library has to be
// decoded before the screen is first laid out.
class DemoScreen : public vantrel::ui::constructor::UIOrientation {
 public:
  std::shared_ptr<vantrel::ui::constructor::TemplateData> getTemplateSocialLandscape() override {
    return getTemplateData(LIBRARY, "demoScreen_landscape.json");
  }
  std::shared_ptr<vantrel::ui::constructor::TemplateData> getTemplateSocialPortrait() override {
    return getTemplateData(LIBRARY, "demoScreen_portrait.json");
  }
};

using demo::Sdl;


// Polled between frames while run() waits. Both halves are needed: the atlas holds the images, the
// named bitmap font comes from the fonts bundle. An atlas that is not registered yet counts as not
// ready rather than as an error.
bool atlasReady() {
  auto library = vantrel::loader::AssetManager::getByName("UI_ATLAS");
  return library && library->isReady() && lumen::text::TextField::getBitmapFont("DRAguSans-Bold") != nullptr;
}

// Zero and the empty string mean "not asked for": resizeWidth 0 skips the resize, an empty tap
// skips the tap, and frames 0 sets no limit. The parser refuses a frame count of 0, so that value
// can only be the default.
struct Options {
  int width = 960, height = 540;
  int resizeWidth = 0, resizeHeight = 0;
  std::string tap;
  long frames = 0;
  std::string screenshot;
  std::string content = M3_CONTENT_DIR;
};

// Returns the exit code. A window closed during the start or the script is a normal end and gives
// 0; 1 is kept for set-up, script and screenshot failures. The engine is declared first, so it is
// destroyed after the other locals.
int run(const Options& options) {
  host::gl::GlEngine engine({options.width, options.height, "ui-demo", true, true});
  engine.setClearColor({0.1f, 0.1f, 0.14f, 1});
  Sdl sdl;
  // SDL access is needed only to push the scripted resize and tap. Without either option open() is
  // not even called, and the demo runs as a plain window.
  if ((options.resizeWidth || !options.tap.empty()) && !sdl.open()) {
    std::cerr << "ui-demo: the window's SDL cannot be reached for the script\n";
    return 1;
  }

  auto root = std::make_shared<lumen::display::Sprite>();
  auto lumen = std::make_shared<lumen::core::Lumen>(root);
  vantrel::domain::M3Repository::getInstance();
  vantrel::app::Repository* repository = vantrel::app::Repository::getInstance();
  repository->setStage(lumen->stage());
  // The font manager is put in place before the fonts are decoded, and is taken away again in the
  // teardown at the end of run().
  vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<demo::PackFonts>());

  vantrel::loader::resourceDecoders::UITemplateDecoder templates;
  templates.decode(foundation::Value(packFile(options.content, LIBRARY)), LIBRARY);
  vantrel::loader::resourceDecoders::FontsDecoder fonts;
  fonts.decode(foundation::Value(packFile(options.content, "lumenLibs/fonts.zip")), "lumenLibs/fonts.zip");
  vantrel::loader::resourceDecoders::GraphicsFactoryDecoder graphics;
  // The second argument is the name the atlas is found by later: atlasReady() and setAtlases()
  // both use "UI_ATLAS", so a change here has to be made in those places as well.
  graphics.decode(foundation::Value(packFile(options.content, "lumenLibs/uiAtlas.zip")), "UI_ATLAS");
  // The common clips, for the screen's animation layer.
  graphics.decode(foundation::Value(packFile(options.content, "lumenLibs/common.zip")), "COMMON");

  int shownWidth = 0, shownHeight = 0;
  // The stage, the camera and the game's size follow the window, as the
  // host component has them follow it.
  auto follow = [&] {
    const int w = engine.screen().width(), h = engine.screen().height();
    // Runs after every scripted frame, so an unchanged size must cost nothing and must not trigger
    // another layout. The remembered size starts at 0x0, which lets the first call through.
    if (w == shownWidth && h == shownHeight) return false;
    shownWidth = w;
    shownHeight = h;
    // Puts the stage's origin in the window's top left corner with one unit a pixel. At 960x540
    // the half height is 270 and the camera's centre (480, -270), so the view spans x 0 to 960 and
    // world y 0 down to -540.
    engine.camera().orthographicSize = h / 2;
    engine.camera().position = host::engine::Vector3{w * 0.5f, -h * 0.5f, engine.camera().position.z};
    lumen->stage()->stageWidth = w;
    lumen->stage()->stageHeight = h;
    repository->resizer()->resize(w, h);
    return true;
  };
  follow();

  // Counts the frames that were really drawn, loading included; a false from engine.frame() is not
  // counted and ends the run.
  long drawn = 0;
  auto frame = [&] {
    if (!engine.frame()) return false;
    ++drawn;
    return true;
  };
  // Waits at most 300 frames, so a bundle that never becomes ready ends in an error instead of an
  // endless wait.
  while (!atlasReady() && drawn < 300)
    if (!frame()) return 0;
  if (!atlasReady()) {
    std::cerr << "ui-demo: the UI atlas or the fonts did not load\n";
    return 1;
  }

  auto screen = std::make_shared<DemoScreen>();
  screen->setAtlases("UI_ATLAS");
  screen->autoScale(true);
  root->addChild(screen);
  std::string shown;
  // Prints only when the template's name differs from the last one printed, so calling it every
  // frame is cheap and quiet. The stage is as large as the window, which makes the stage bounds
  // window pixels; the casts cut fractions off, 12.7 becoming 12.
  auto report = [&] {
    if (!screen->currentTemplate() || screen->currentTemplate()->name() == shown) return;
    shown = screen->currentTemplate()->name();
    std::cout << "template: " << shown << "\n";
    for (const char* path : LAYERS) {
      lumen::display::DisplayObject* layer = screen->getElement(path);
      if (!layer) continue;
      const auto b = layer->getBounds(lumen->stage());
      std::cout << "layer " << path << ": " << static_cast<int>(b.x) << " " << static_cast<int>(b.y) << " "
                << static_cast<int>(b.width) << " " << static_cast<int>(b.height) << "\n";
    }
    std::cout.flush();
  };
  // The screen builds on its first "game_resize".
  repository->resizer()->resize(shownWidth, shownHeight);
  if (!screen->currentTemplate()) {
    std::cerr << "ui-demo: the demo screen was refused\n";
    return 1;
  }
  if (auto* title = screen->getTextField("tfTitle")) title->text("Template screen");
  if (auto* dynamic = screen->getTextField("tfDynamic")) dynamic->text("Dynamic font text");
  for (const char* name : BUTTONS) {
    auto* button = screen->getButton(name);
    if (!button) continue;
    // The std::string makes this a comparison of characters; two plain char pointers would be
    // compared by address.
    button->label(name == std::string("ButtonPlay") ? "Play" : "Quit");
    // The listener runs long after this pass of the loop, so it captures a copy of the name by
    // value.
    const std::string label = name;
    button->addEventListener("triggered", lumen::events::EventListener::lambda([label](lumen::events::Event*) {
                               std::cout << "triggered: " << label << "\n";
                               std::cout.flush();
                             }));
  }
  report();

  // The size is read after the frame, so a new window size reaches the layout from the next frame
  // on. report() comes last in order to see the variant that follow() has just brought up.
  auto step = [&] {
    if (!frame()) return false;
    follow();
    report();
    return true;
  };
  for (int i = 0; i < 2; ++i)
    if (!step()) return 0;

  if (options.resizeWidth) {
    sdl.resize(options.resizeWidth, options.resizeHeight);
    // The window may take its new size some frames after the request, or not at all, hence the
    // limit of 100 frames. If it already has that size, no frame is spent here.
    for (int i = 0; i < 100 && !(shownWidth == options.resizeWidth && shownHeight == options.resizeHeight); ++i)
      if (!step()) return 0;
    if (shownWidth != options.resizeWidth || shownHeight != options.resizeHeight) {
      std::cerr << "ui-demo: the window stayed " << shownWidth << "x" << shownHeight << "\n";
      return 1;
    }
  }
  if (!options.tap.empty()) {
    auto* button = screen->getButton(options.tap);
    if (!button) {
      std::cerr << "ui-demo: no button " << options.tap << "\n";
      return 1;
    }
    // Measured after the resize, so the tap hits the button where the current variant shows it.
    // Bounds of x 400 and width 161 give 480.5, cut to pixel 480.
    const auto b = button->getBounds(lumen->stage());
    const int x = static_cast<int>(b.x + b.width / 2), y = static_cast<int>(b.y + b.height / 2);
    sdl.button(SDL_MOUSEBUTTONDOWN, x, y);
    // Press and release are two frames apart, so that they are not handled within the same frame.
    if (!step() || !step()) return 0;
    sdl.button(SDL_MOUSEBUTTONUP, x, y);
    if (!step() || !step()) return 0;
  }

  // The script always runs to its end; --frames counts the frames after it too.
  const long frames = options.frames ? std::max(options.frames, drawn + 1) : (options.screenshot.empty() ? 0 : drawn + 3);
  while (frames == 0 || drawn < frames) {
    // The capture must be requested before the frame it is to save. With a limit of 12 it is
    // requested when 11 are drawn. The limit is at least one above the count at the script's end,
    // so the request is reached unless the window closes first.
    if (!options.screenshot.empty() && drawn + 1 == frames) engine.captureNextFrame();
    if (!step()) break;
  }
  std::cout << "frames: " << drawn << "\n";
  if (!options.screenshot.empty()) {
    std::string error;
    if (engine.capturedFrame().rgba.empty()) error = "the window was closed before the frame to save";
    // With an error already set the write is skipped, and the message below reports that error
    // instead of one from the encoder.
    if (!error.empty() || !host::engine::Png::write(options.screenshot, engine.capturedFrame(), &error)) {
      std::cerr << "ui-demo: screenshot not written: " << error << "\n";
      return 1;
    }
    std::cout << "screenshot: " << options.screenshot << "\n";
  }
  // The screen goes first, then the display root, and only then the assets, templates and fonts
  // they were built from. The singletons come last.
  screen->dispose();
  lumen->dispose();
  vantrel::loader::AssetManager::reset();
  vantrel::ui::UITemplateManager::getInstance()->destroy();
  vantrel::ui::BitmapFontsManager::setInstance(nullptr);
  vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Returning false refuses the argument, be it an unknown option or a bad value. For --frames the
  // parsed number is stored and tested in one go: "abc" parses as 0 and is refused like a negative
  // count.
  return demo::main<Options>("ui-demo", USAGE, argc, argv, [](demo::Arg& arg, Options& options) {
    std::string v;
    if (arg.is("--size")) return arg.value(v) && demo::parseSize(v, options.width, options.height);
    if (arg.is("--resize")) return arg.value(v) && demo::parseSize(v, options.resizeWidth, options.resizeHeight);
    if (arg.is("--tap")) return arg.value(options.tap);
    if (arg.is("--frames")) return arg.value(v) && (options.frames = std::strtol(v.c_str(), nullptr, 10)) > 0;
    if (arg.is("--screenshot")) return arg.value(options.screenshot);
    if (arg.is("--content")) return arg.value(options.content);
    return false;
  }, run);
}
