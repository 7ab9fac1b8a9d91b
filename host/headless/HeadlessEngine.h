#pragma once
#include <string>
#include <string_view>

#include "foundation/errors/Error.h"
#include "host/engine/Engine.h"

namespace host::engine {
struct KeyEvent;
}

namespace host::headless {

// An exception passed from a frame step to the engine (see
// HeadlessEngine::setFailOnFrameErrors); the message holds its text.
class FrameStepError : public foundation::errors::Error {
 public:
  using Error::Error;
};

// The engine without a window, for tests and command-line tools: it runs a
// frame when asked, on a clock the caller advances, takes scripted pointer
// and key events and records each frame's draw calls (drawCalls()) exactly
// as the window would issue them.
class HeadlessEngine : public engine::Engine {
 public:
  struct Options {
    int width = 1024;
    int height = 768;
    float dpi = 96;
    bool dxt5 = true;
  };

  HeadlessEngine();
  explicit HeadlessEngine(const Options& options);
  ~HeadlessEngine() override;

  std::string_view backendName() const override { return "headless"; }
  bool supportsDxt5() const override { return _options.dxt5; }

  // Runs one frame of `delta` seconds: the clock advances, queued input is
  // taken, the update and late steps run and the draw calls are recorded.
  // With failOnFrameErrors (the default) an exception that a frame step
  // threw (and the engine caught) makes step() throw FrameStepError with its
  // text once the frame is complete, so a failure is never silent.
  void step(double delta = 1.0 / 60.0);
  void steps(int count, double delta = 1.0 / 60.0);
  void setFailOnFrameErrors(bool value) { _failOnErrors = value; }

  // Scripted input in window pixels (origin top-left, y down), taken by the
  // next frames: a press or a release per frame at most.
  void pointerDown(float x, float y);
  void pointerMove(float x, float y);
  void pointerUp(float x, float y);
  void key(const engine::KeyEvent& event);
  // A wheel notch (positive away from the user), typed text, an input
  // method's composition, as the window back-end queues them.
  void wheel(int delta);
  void typeText(const std::string& text);
  void compose(const std::string& text);

  void resize(int width, int height, float dpi);

 protected:
  void releaseTexture(std::uint32_t) override {}

 private:
  Options _options;
  bool _failOnErrors = true;
};

}  // namespace host::headless
