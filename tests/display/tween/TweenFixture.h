/*
 * Gives the tween tests a model object, a callback log and a fixture with its own clock. A test
 * makes a settings record with to() or repeatTo(), starts a tween on a Box and calls step(), which
 * pushes the juggler and through it the engine.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/RepeatTweenVars.h"
#include "display/tween/Tween.h"
#include "display/tween/easing/Linear.h"
#include "display/tween/TweenVars.h"
#include "foundation/Object.h"

namespace tweentest {

// A tweenable model object: properties published through its table (see
// Targets.cpp).
class Box : public foundation::Object {
 public:
  std::string className() const override { return "tests.Box"; }
  float x = 0;
  float y = 0;
  float progress() const { return _progress; }
  // Counts its calls, so that a test can tell how often the value was written.
  void progress(float v) {
    _progress = v;
    ++writes;
  }
  int writes = 0;

 private:
  float _progress = 0;
};

// Records the order of callbacks.
struct Log {
  std::vector<std::string> lines;
  // The callback keeps a pointer to this Log, so the Log must stay in place and outlive every
  // tween that may call it.
  foundation::Callback<void()> add(std::string line) {
    return foundation::Callback<void()>::lambda([this, line]() { lines.push_back(line); });
  }
};

// Every test starts a fresh engine on its own juggler, which is the only
// thing that advances the tween clock.
class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(&juggler);
  }
  // The juggler is a member and dies with the fixture, so the engine is torn down and the current
  // pointer cleared first.
  void TearDown() override {
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(nullptr);
  }
  // Advances in separate frames instead of one jump, so callbacks and renders happen frame by
  // frame.
  void step(float seconds = 0.1f, int frames = 1) {
    for (int i = 0; i < frames; ++i) juggler.advanceTime(seconds);
  }
  // The ease is set to linear so that expected values follow directly from the elapsed time.
  static std::shared_ptr<tween::TweenVars> to(const char* property, float value) {
    auto v = std::make_shared<tween::TweenVars>();
    v->prop(property, value).ease(tween::easing::Linear::easeNone);
    return v;
  }
  // A repeat of 1 means two cycles in all, and -1 repeats without end.
  static std::shared_ptr<tween::RepeatTweenVars> repeatTo(const char* property, float value, int repeat,
                                                          bool yoyo = false) {
    auto v = std::make_shared<tween::RepeatTweenVars>();
    v->yoyo(yoyo).prop(property, value).ease(tween::easing::Linear::easeNone);
    v->setRepeat(repeat);
    return v;
  }

  lumen::animation::Juggler juggler;
};

}  // namespace tweentest
