// dialog-demo: two queued demo dialogs over a test screen with the shared
// dim behind them, then the blur blocker, in a window or headless.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "apps/DemoMain.h"
#include "apps/dialog-demo/DialogScenario.h"
#include "display/core/Lumen.h"
#include "display/display/Stage.h"
#include "host/engine/Camera.h"
#include "host/engine/Screen.h"
#include "host/engine/Screenshot.h"
#include "host/engine/Texture.h"
#include "host/gl/GlEngine.h"
#include "host/headless/HeadlessEngine.h"
#include "pollek/ui/PollekBitmapFontsManager.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/ui/UITemplateManager.h"

#ifndef M3_CONTENT_DIR
// Used when the build does not define a folder; being relative, it then depends on the working
// directory.
#define M3_CONTENT_DIR "content"
#endif

namespace {

const char* USAGE =
    "usage: dialog-demo [--size WxH] [--shots PREFIX] [--headless] [--content DIR]\n"
    "\n"
    "Shows a test screen (blue left half, light right half), requests the demo\n"
    "pause dialog and then the alert dialog, which opens when the first has\n"
    "closed, both over the shared dim; then closes them and shows the blur\n"
    "blocker over the bare screen.\n"
    "\n"
    "  --size WxH       the window's size (default 800x480)\n"
    "  --shots PREFIX   save PREFIX-dialog.png, PREFIX-second.png, PREFIX-blur.png\n"
    "  --headless       on the headless back-end (its pictures paint every drawn\n"
    "                   object's box in its colour)\n"
    "  --content DIR    the demo content pack (default: the build's content folder)\n"
    "\n"
    "Prints \"open: NAME\" and \"dialog: X Y W H\" (the dialog's canvas in window\n"
    "pixels) as each dialog has opened, \"closed: all\", \"blur: shown\".\n"
    "Exit codes: 0 ok, 1 failure, 2 bad arguments.\n";

// Values in force when an argument is absent. An empty `shots` means that no pictures are written.
struct Options {
  int width = 800, height = 480;
  std::string shots;
  bool headless = false;
  std::string content = M3_CONTENT_DIR;
};

// Sets up one back-end, the stage and the shared managers, plays the scenario, writes its pictures
// and tears everything down. Returns 0, or 1 if the script or a picture failed; exceptions pass
// through to demo::main, which reports them and also exits 1.
int run(const Options& options) {
  // Exactly one of these two is set, and the code below tests `gl` to know which.
  std::unique_ptr<host::gl::GlEngine> gl;
  std::unique_ptr<host::headless::HeadlessEngine> headless;
  if (options.headless) {
    headless = std::make_unique<host::headless::HeadlessEngine>();
    headless->resize(options.width, options.height, 96);
  } else {
    gl = std::make_unique<host::gl::GlEngine>(host::gl::GlEngine::Options{options.width, options.height, "dialog-demo", true, true});
    gl->setClearColor({0, 0, 0, 1});
  }
  // The cast gives both branches a common type, as the two engines are otherwise unrelated to the
  // conditional.
  host::engine::Engine& engine = gl ? static_cast<host::engine::Engine&>(*gl) : *headless;

  auto root = std::make_shared<lumen::display::Sprite>();
  auto lumen = std::make_shared<lumen::core::Lumen>(root);
  vantrel::domain::M3Repository::getInstance();
  vantrel::app::Repository* repository = vantrel::app::Repository::getInstance();
  repository->setStage(lumen->stage());
  // Installed before the scenario's constructor decodes the fonts.
  vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<pollek::ui::PollekBitmapFontsManager>());
  // Read back from the engine instead of the options, so the layout follows the size actually
  // obtained.
  const int w = engine.screen().width(), h = engine.screen().height();
  engine.camera().orthographicSize = h / 2;
  // Half the screen to the right and half down, with down as negative y: 800x480 gives (400,
  // -240).
  engine.camera().position = host::engine::Vector3{w * 0.5f, -h * 0.5f, engine.camera().position.z};
  lumen->stage()->stageWidth = w;
  lumen->stage()->stageHeight = h;
  repository->resizer()->resize(w, h);

  // The window can end the script by returning false; the headless engine advances by a fixed step
  // and goes on.
  auto frame = [&] {
    if (gl) return gl->frame();
    headless->step(1.0 / 60.0);
    return true;
  };
  auto capture = [&]() -> host::engine::Png::Image {
    if (!gl) return host::engine::screenshotImage();
    // The request must come before the frame that is to be captured, so taking a picture in the
    // window also moves the script on by one frame. A stopped window gives an empty image.
    gl->captureNextFrame();
    if (!gl->frame()) return {};
    return gl->capturedFrame();
  };

  int code = 0;
  {
    dialogdemo::Scenario scenario(options.content);
    if (!scenario.run(*root, w, h, frame, capture, std::cout)) code = 1;
    // Runs after a failed script too, so pictures taken before the failure are still saved.
    for (const auto& shot : scenario.shots) {
      if (options.shots.empty()) break;
      const std::string file = options.shots + "-" + shot.name + ".png";
      std::string error;
      // An empty image counts as a failed picture, in which case the error text is blank. The
      // remaining pictures are still tried.
      if (shot.image.rgba.empty() || !host::engine::Png::write(file, shot.image, &error)) {
        std::cerr << "dialog-demo: " << file << " not written: " << error << "\n";
        code = 1;
        continue;
      }
      std::cout << "shot: " << file << "\n";
    }
    scenario.dispose();
  }
  // The stage goes first and the singletons last, after the assets, templates and fonts have been
  // released.
  lumen->dispose();
  vantrel::loader::AssetManager::reset();
  vantrel::ui::UITemplateManager::getInstance()->destroy();
  vantrel::ui::BitmapFontsManager::setInstance(nullptr);
  vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  // Each branch returns whether the argument was accepted; false makes demo::main print the usage
  // and exit 2.
  return demo::main<Options>("dialog-demo", USAGE, argc, argv, [](demo::Arg& arg, Options& options) {
    std::string v;
    if (arg.is("--size")) return arg.value(v) && demo::parseSize(v, options.width, options.height);
    if (arg.is("--shots")) return arg.value(options.shots);
    // The assignment itself yields true, which reports the argument as accepted.
    if (arg.is("--headless")) return options.headless = true;
    if (arg.is("--content")) return arg.value(options.content);
    return false;
  }, run);
}
