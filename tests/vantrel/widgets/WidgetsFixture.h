#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../ui/UiFixture.h"
#include "display/display/Stage.h"
#include "display/events/Touch.h"
#include "display/events/TouchPhase.h"
#include "display/tween/Tween.h"
#include "vantrel/ui/constructor/UIConstructor.h"

namespace widgetstest {

// The UI fixture with pointer input through the stage, as the frame loop
// hands it over: one touch per event, stamps in seconds.
struct WidgetsTest : uitest::UiTest {
  int touchId = 0;
  double clock = 1;

  // The tween clock joins the juggler of the first scene that uses it: each
  // test starts it afresh on its own.
  void TearDown() override {
    tween::Tween::destroy();
    UiTest::TearDown();
  }

  void touch(const char* phase, float x, float y, double at) {
    auto t = std::make_shared<lumen::events::Touch>(++touchId);
    t->phase(phase);
    t->globalX(x);
    t->globalY(y);
    t->timestamp(at);
    clock = at;
    scene.stage().onMouseEvent(t);
  }
  void tap(float x, float y) {
    touch(lumen::events::TouchPhase::BEGAN, x, y, clock + 0.1);
    touch(lumen::events::TouchPhase::ENDED, x, y, clock + 0.05);
  }
  // A screen built from one template text.
  template <class Screen>
  std::shared_ptr<Screen> build(const std::string& json) {
    // A fresh library per screen: tests build several.
    vantrel::ui::UITemplateManager::getInstance()->destroy();
    library({{"screen.json", json}});
    auto screen = std::make_shared<Screen>();
    scene.root->addChild(screen);
    const auto mark = logMark();
    const bool built = screen->buildOrUpdateUI(data("screen.json"));
    if (!built)
      for (const auto& line : scene.logSince(mark)) ADD_FAILURE() << line;
    EXPECT_TRUE(built);
    return screen;
  }
};

}  // namespace widgetstest

// A template-bound field declaration of the screens' metadata.
#define WIDGET_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"
