/*
 * Drives the engine one frame at a time and turns the errors that a frame leaves in the scene into
 * an exception for the caller. Input methods only queue events on the engine's input, so nothing
 * they send takes effect until a later step runs a frame.
 */
#include "host/headless/HeadlessEngine.h"

#include <string>

#include "host/engine/Input.h"
#include "host/engine/Scene.h"
#include "host/engine/Screen.h"
#include "host/engine/Time.h"

namespace host::headless {

HeadlessEngine::HeadlessEngine() : HeadlessEngine(Options{}) {}

HeadlessEngine::HeadlessEngine(const Options& options) : _options(options) {
  screen().set(options.width, options.height, options.dpi);
}

HeadlessEngine::~HeadlessEngine() = default;

// Old errors are cleared first, so a throw reports this frame alone. The clock moves before
// runFrame, which thus sees the new time.
void HeadlessEngine::step(double delta) {
  scene().clearErrors();
  time().advance(delta);
  runFrame();
  if (_failOnErrors && !scene().errors().empty()) {
    std::string text;
    // Errors "a" and "b" become "a\nb"; the first gets no separator.
    for (const std::string& e : scene().errors()) text += (text.empty() ? "" : "\n") + e;
    throw FrameStepError("A frame step threw: " + text);
  }
}

// A throwing step ends the loop, leaving later frames unrun.
void HeadlessEngine::steps(int count, double delta) {
  for (int i = 0; i < count; ++i) step(delta);
}

void HeadlessEngine::pointerDown(float x, float y) { input().queuePointerDown(x, y); }
void HeadlessEngine::pointerMove(float x, float y) { input().queuePointerMove(x, y); }
void HeadlessEngine::pointerUp(float x, float y) { input().queuePointerUp(x, y); }
void HeadlessEngine::key(const engine::KeyEvent& event) { input().queueKey(event); }
void HeadlessEngine::wheel(int delta) { input().queueWheel(delta); }
void HeadlessEngine::typeText(const std::string& text) { input().queueText(text); }
void HeadlessEngine::compose(const std::string& text) { input().queueComposition(text); }

void HeadlessEngine::resize(int width, int height, float dpi) {
  _options.width = width;
  _options.height = height;
  _options.dpi = dpi;
  screen().set(width, height, dpi);
}

}  // namespace host::headless
