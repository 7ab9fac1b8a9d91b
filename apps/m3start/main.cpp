// m3start: starts the game through the host component, in a window (SDL2 and
// OpenGL) or on the headless back-end, up to its first state.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "StartTitle.h"
#include "display/tween/Tween.h"
#include "foundation/errors/Error.h"
#include "host/engine/Application.h"
#include "host/engine/Camera.h"
#include "host/engine/DrawCall.h"
#include "host/engine/Png.h"
#include "host/engine/SceneObject.h"
#include "host/engine/Texture.h"
#include "host/headless/HeadlessEngine.h"
#include "host/system/BuiltinResources.h"
#include "host/system/DataFolder.h"
#include "vantrel/app/InternetExtension.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/SingletonManager.h"
#if defined(M3_WITH_WINDOW)
#include "host/gl/GlEngine.h"
#endif

namespace {

const char* USAGE =
    "usage: m3start [--headless] [--width W] [--height H] [--frames N] [--shot-frame K]\n"
    "               [--screenshot PNG] [--draws TXT] [--content DIR] [--data DIR]\n"
    "               [--ping-url URL]\n"
    "  --frames N        stop after N frames (0: until the window closes)\n"
    "  --shot-frame K    the frame to save (window: --screenshot; headless: --draws)\n"
    "  --content DIR     the demo pack (default: the build's)\n"
    "  --data DIR        the data folder for saved replies and settings (default:\n"
    "                    $XDG_DATA_HOME/m3, else $HOME/.local/share/m3)\n"
    "  --ping-url URL    the internet check's address instead of the configuration's\n";

struct Options {
  bool headless = false;
  int width = 1024;
  int height = 768;
  long frames = 0;
  long shotFrame = -1;
  std::string screenshot;
  std::string draws;
  std::string content;
  std::string pingUrl;
  std::string data;
};

// One run of the host component: made on the scene, started, and torn down
// with every singleton for a reload.
struct Run {
  std::shared_ptr<host::engine::SceneObject> object;
  m3start::StartPreloader* preloader = nullptr;

  void start(const Options& options) {
    object = host::engine::SceneObject::create("EntryPoint");
    preloader = object->addComponent<m3start::StartPreloader>();
    preloader->start();
    if (!options.pingUrl.empty()) vantrel::app::InternetExtension::PING_URL = options.pingUrl;
  }
  void stop() {
    if (object) object->destroy();
    object.reset();
    preloader = nullptr;
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
    vantrel::app::NativePreloader::rootStage.reset();
    tween::Tween::destroy();
  }
};

void writeDraws(const std::string& path, const std::vector<host::engine::DrawCall>& draws) {
  std::ofstream out(path);
  out << "draws " << draws.size() << "\n";
  for (const auto& d : draws) {
    out << d.shaderName() << " renderers " << d.rendererCount << " vertices " << d.vertexCount;
    if (d.texture) out << " texture " << d.texture->width() << "x" << d.texture->height();
    out << "\n";
  }
}

template <class Engine, class Step>
int loop(Engine& engine, const Options& options, Step step) {
  bool reload = false;
  vantrel::app::Repository::setApplicationRestart([&reload] { reload = true; });
  Run run;
  try {
    run.start(options);
  } catch (const foundation::errors::Error& e) {
    std::cerr << "m3start: cannot start: " << e.what() << "\n";
    run.stop();
    return 3;
  }
  long drawn = 0;
  while (options.frames == 0 || drawn < options.frames) {
    if (!step(drawn)) break;
    ++drawn;
    if (host::engine::Application::quitRequested()) break;
    if (reload) {
      // The first scene again, after every singleton is gone.
      reload = false;
      run.stop();
      vantrel::app::Repository::setApplicationRestart([&reload] { reload = true; });
      run.start(options);
    }
  }
  std::cout << "frames: " << drawn << "\ndraw calls: " << engine.drawCalls().size() << "\n";
  run.stop();
  vantrel::app::Repository::setApplicationRestart(nullptr);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](auto& into) {
      if (i + 1 >= argc) return false;
      const std::string text = argv[++i];
      if constexpr (std::is_same_v<std::decay_t<decltype(into)>, std::string>)
        into = text;
      else
        into = std::atol(text.c_str());
      return true;
    };
    bool ok = true;
    if (arg == "-h" || arg == "--help") {
      std::cout << USAGE;
      return 0;
    }
    if (arg == "--headless") options.headless = true;
    else if (arg == "--width") ok = value(options.width) && options.width > 0;
    else if (arg == "--height") ok = value(options.height) && options.height > 0;
    else if (arg == "--frames") ok = value(options.frames) && options.frames >= 0;
    else if (arg == "--shot-frame") ok = value(options.shotFrame);
    else if (arg == "--screenshot") ok = value(options.screenshot);
    else if (arg == "--draws") ok = value(options.draws);
    else if (arg == "--content") ok = value(options.content);
    else if (arg == "--ping-url") ok = value(options.pingUrl);
    else if (arg == "--data") ok = value(options.data) && !options.data.empty();
    else ok = false;
    if (!ok) {
      std::cerr << "m3start: bad argument " << arg << "\n" << USAGE;
      return 2;
    }
  }
  if (!options.content.empty()) host::system::BuiltinResources::setFolder(options.content);
  if (!options.data.empty()) host::system::DataFolder::setInternalPath(std::filesystem::absolute(options.data).string());
  vantrel::app::BasePreloader::registerMainClass(
      m3start::MAIN_CLASS, [] { return vantrel::app::AppBase::create<m3start::StartApplication>(); });

  try {
    if (options.headless) {
      host::headless::HeadlessEngine::Options engineOptions;
      engineOptions.width = options.width;
      engineOptions.height = options.height;
      host::headless::HeadlessEngine engine(engineOptions);
      return loop(engine, options, [&](long drawn) {
        engine.step(1.0 / host::engine::Application::targetFrameRate());
        if (drawn == options.shotFrame && !options.draws.empty()) writeDraws(options.draws, engine.drawCalls());
        return true;
      });
    }
#if defined(M3_WITH_WINDOW)
    host::gl::GlEngine engine({options.width, options.height, "m3", true, true});
    return loop(engine, options, [&](long drawn) {
      if (drawn == options.shotFrame) engine.captureNextFrame();
      engine.setClearColor(engine.camera().backgroundColor);
      if (!engine.frame()) return false;
      if (drawn == options.shotFrame && !options.screenshot.empty()) {
        std::string error;
        if (!host::engine::Png::write(options.screenshot, engine.capturedFrame(), &error))
          std::cerr << "m3start: screenshot not written: " << error << "\n";
      }
      return true;
    });
#else
    std::cerr << "m3start: built without the window back-end; use --headless\n";
    return 2;
#endif
  } catch (const std::exception& e) {
    std::cerr << "m3start: " << e.what() << "\n";
    return 1;
  }
}
