// lumen-demo: opens a window with the display list's test scene.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "ArmatureScene.h"
#include "DemoScene.h"
#include "DrawablesScene.h"
#include "TextScene.h"
#include "host/engine/DrawCall.h"
#include "host/engine/Png.h"
#include "host/engine/Time.h"
#include "host/gl/GlEngine.h"

#ifndef M3_CONTENT_DIR
#define M3_CONTENT_DIR "content"
#endif

namespace {

const char* USAGE =
    "usage: lumen-demo [--scene NAME] [--frames N] [--screenshot FILE] [--still]\n"
    "                  [--no-s3tc] [--content DIR]\n"
    "\n"
    "Opens an 800 x 600 window showing one of the display list's test scenes until\n"
    "it is closed.\n"
    "\n"
    "  --scene NAME       atlas (default): atlas images, coloured quads, quad batches,\n"
    "                     a clipped sprite, nested layers, alpha and blend modes;\n"
    "                     text: bitmap, distance-field (glow, shadow) and dynamic\n"
    "                     fonts in Latin, Cyrillic and Arabic;\n"
    "                     drawables: scale-9 panels, buttons, particles, a canvas\n"
    "                     polygon, the DXT5 texture on the GPU and decoded in software;\n"
    "                     armatures: the demo skeletons as sprites, mesh sprites and\n"
    "                     cached meshes, held at half their animation\n"
    "  --frames N         stop after N frames\n"
    "  --screenshot FILE  save the last frame as PNG (stops after 3 frames unless\n"
    "                     --frames says otherwise)\n"
    "  --still            no animation: the window then waits for input between frames\n"
    "  --no-s3tc          report no DXT5 support even where the GL has S3TC\n"
    "  --content DIR      the demo content pack (default: the build's content folder)\n"
    "  --help             show this text\n"
    "\n"
    "Prints the frame count, the frames that waited idle for input, and the draw\n"
    "calls and glDrawElements calls of the last frame. Exit codes: 0 ok,\n"
    "1 failure (no window, no content, screenshot not written), 2 bad arguments.\n";

// Accepts a whole decimal number above zero and leaves out untouched when it refuses. "12" gives
// 12; "12x" is refused because end stops at the x, and "0" because main keeps 0 for "no limit".
bool parseCount(const std::string& text, long& out) {
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || v <= 0) return false;
  out = v;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // 0 means no limit: the loop then runs until the window closes.
  long frames = 0;
  std::string screenshot;
  std::string content = M3_CONTENT_DIR;
  std::string sceneName = "atlas";
  bool still = false;
  bool s3tc = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next argument as the option's value and moves i past it, so the loop does not read
    // it as an option. Returns false when the option is the last argument.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    // Options that carry a value do their work inside the condition, which is why their branches
    // are empty. A missing or refused value makes the condition false and falls through to the
    // last branch: "--scene foo" reports the bad argument --scene and exits with 2.
    if (arg == "--help" || arg == "-h") {
      std::cout << USAGE;
      return 0;
    } else if (arg == "--frames" && value(v) && parseCount(v, frames)) {
    } else if (arg == "--screenshot" && value(screenshot) && !screenshot.empty()) {
    } else if (arg == "--scene" && value(sceneName) && (sceneName == "atlas" || sceneName == "text" || sceneName == "drawables" ||
                                                              sceneName == "armatures")) {
    } else if (arg == "--no-s3tc") {
      s3tc = false;
    } else if (arg == "--still") {
      still = true;
    } else if (arg == "--content" && value(content)) {
    } else {
      std::cerr << "lumen-demo: bad argument " << arg << "\n" << USAGE;
      return 2;
    }
  }
  // The capture has to be asked for before the last frame is drawn, so a screenshot needs a known
  // frame count.
  if (!screenshot.empty() && frames == 0) frames = 3;

  try {
    // Declared before the scene pointers, so the engine is destroyed after them, also when an
    // exception leaves the block.
    host::gl::GlEngine engine({demo::DemoScene::WIDTH, demo::DemoScene::HEIGHT, "lumen-demo", true, s3tc});
    // The scene keeps its background as 0 to 255 channels; the engine is given 0 to 1, so 255
    // becomes 1.0.
    engine.setClearColor({demo::DemoScene::BACKGROUND[0] / 255.0f, demo::DemoScene::BACKGROUND[1] / 255.0f,
                          demo::DemoScene::BACKGROUND[2] / 255.0f, 1});
    // Just one of these four pointers is set; the others stay null.
    std::unique_ptr<demo::DemoScene> atlasScene;
    std::unique_ptr<demo::TextScene> textScene;
    std::unique_ptr<demo::DrawablesScene> drawablesScene;
    std::unique_ptr<demo::ArmatureScene> armatureScene;
    if (sceneName == "text") textScene = std::make_unique<demo::TextScene>(content);
    else if (sceneName == "armatures") armatureScene = std::make_unique<demo::ArmatureScene>(content);
    else if (sceneName == "drawables") drawablesScene = std::make_unique<demo::DrawablesScene>(content);
    else atlasScene = std::make_unique<demo::DemoScene>(content + "/atlases");
    long drawn = 0;
    while (frames == 0 || drawn < frames) {
      // Asked for ahead of the frame it concerns: with 3 frames this holds when drawn is 2, just
      // before the third.
      if (!screenshot.empty() && drawn + 1 == frames) engine.captureNextFrame();
      // This loop moves the atlas scene alone, and --still leaves that one unmoved too.
      if (!still && atlasScene) atlasScene->animate(engine.time().time());
      // Leaving before the count goes up keeps drawn at the number of frames that were completed.
      if (!engine.frame()) break;
      ++drawn;
    }
    std::cout << "frames: " << drawn << "\nidle waits: " << engine.idleWaits()
              << "\ndraw calls: " << engine.drawCalls().size() << "\ngl draws: " << engine.glDrawsLastFrame() << "\n";
    // An empty picture means the loop ended before the frame to save, for example after 1 of 3.
    // The error set for that case also keeps Png::write from being called.
    if (!screenshot.empty()) {
      std::string error;
      if (engine.capturedFrame().rgba.empty())
        error = "the window was closed after " + std::to_string(drawn) + " of " + std::to_string(frames) +
                " frames, before the frame to save";
      if (!error.empty() || !host::engine::Png::write(screenshot, engine.capturedFrame(), &error)) {
        std::cerr << "lumen-demo: screenshot not written: " << (error.empty() ? "the file cannot be written" : error)
                  << "\n";
        return 1;
      }
      std::cout << "screenshot: " << screenshot << "\n";
    }
  } catch (const std::exception& e) {
    // Exceptions from building the engine or a scene, or from the frame loop, end here as exit
    // code 1.
    std::cerr << "lumen-demo: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
