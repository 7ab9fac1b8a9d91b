#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "foundation/errors/Error.h"
#include "host/engine/Color.h"
#include "host/engine/Engine.h"
#include "host/engine/Png.h"

namespace host::gl {

// The window or its OpenGL context could not be made (no display, no GL).
class GlError : public foundation::errors::Error {
 public:
  using Error::Error;
};

class GlRenderer;

// The engine in an SDL2 window drawn with OpenGL 3.3 (Mesa on this machine).
// Frames are paced by vsync, or by a frame timer where the display has none;
// while nothing in the scene changes and no input arrives, a frame waits for
// input (up to IDLE_WAIT) instead of spinning.
class GlEngine : public engine::Engine {
 public:
  static constexpr double IDLE_WAIT = 0.1;
  static constexpr double MIN_FRAME = 1.0 / 60.0;

  struct Options {
    int width = 800;
    int height = 600;
    std::string title = "m3";
    bool vsync = true;
    // False: DXT5 is reported unsupported even where the GL has S3TC (the
    // software decode then serves), to compare both paths.
    bool s3tc = true;
    // Above 0: every frame advances the clock by this many seconds and none
    // waits for the pace (tests that drive the window by frames, not time).
    double fixedFrame = 0;
    // Above 1, with fixedFrame: only every drawEvery-th frame (and a frame
    // to capture) is drawn; the others run their steps alone (tests that
    // compare a long play, not its pictures).
    int drawEvery = 1;
  };

  // Throws GlError with SDL's reason when no window or context can be made.
  explicit GlEngine(const Options& options);
  ~GlEngine() override;

  std::string_view backendName() const override { return "gl"; }
  // Switches the fixed pace on (seconds a frame) or off (0) between frames.
  void fixedFrame(double seconds) { _options.fixedFrame = seconds; }
  bool supportsDxt5() const override { return _dxt5; }
  // Draws the scene as it stands into the back buffer and reads it back; the
  // next frame clears and draws over it before anything is shown.
  void renderScene(int width, int height, std::vector<std::uint8_t>& rgba) override;

  // One frame: takes the window's events (waiting for one while idle),
  // advances the clock, runs the frame steps, draws and shows the frame.
  // False once the window was asked to close.
  bool frame();
  bool closeRequested() const { return _closeRequested; }
  // The colour the frame is cleared to.
  void setClearColor(const engine::Color& color) { _clear = color; }
  // The next frame() also reads the drawn pixels back (before they are shown).
  void captureNextFrame() { _capture = true; }
  // The last captured frame, top row first.
  const engine::Png::Image& capturedFrame() const { return _captured; }
  // glDrawElements calls of the last frame (one per drawn DrawCall).
  int glDrawsLastFrame() const;
  // Frames drawn so far, and how many of them waited idle for input.
  long framesDrawn() const { return _framesDrawn; }
  long idleWaits() const { return _idleWaits; }

 protected:
  void releaseTexture(std::uint32_t handle) override;

 private:
  void pumpEvents(bool wait);
  void handle(const void* event);
  void updateScreen();

  Options _options;
  void* _window = nullptr;
  void* _context = nullptr;
  std::unique_ptr<GlRenderer> _renderer;
  engine::Color _clear{0, 0, 0, 1};
  engine::Png::Image _captured;
  std::uint64_t _lastCounter = 0;
  std::uint64_t _drawnRevision = ~0ull;
  long _framesDrawn = 0;
  long _framesRun = 0;
  long _idleWaits = 0;
  bool _dxt5 = false;
  bool _capture = false;
  bool _closeRequested = false;
};

}  // namespace host::gl
