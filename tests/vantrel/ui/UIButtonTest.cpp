/*
 * Drives buttons built from a JSON template through their states and checks scale, position,
 * visibility and label text. Each test starts with a fresh screen on the stage root, calls build()
 * to turn the template into objects, then works on buttons looked up by name. A press by scale is
 * animated, so its end value shows once advance() has moved the juggler's clock, while looks,
 * labels and releases are checked right after the state change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "display/animation/Juggler.h"
#include "display/display/Quad.h"
#include "display/text/TextField.h"
#include "foundation/errors/ArgumentError.h"
#include "vantrel/ui/constructor/TemplateLayer.h"
#include "vantrel/ui/constructor/UIConstructor.h"
#include "vantrel/ui/constructor/elements/UIButton.h"

using vantrel::ui::constructor::UIConstructor;
using vantrel::ui::constructor::elements::UIButton;

namespace {

// Button templates: looks, labels and the template scale of 2.
const char* const BUTTONS = R"({"layers":[
  {"type":"button","instanceName":"ButtonPlain","x":100,"y":50,"scaleX":2,"scaleY":2,"layers":[
    {"type":"sprite","instanceName":"up","layers":[{"type":"sprite","instanceName":"box"}]},
    {"type":"text","instanceName":"tfLabel","width":40,"height":20,"fontFace":"Demo","align":"center"}]},
  {"type":"button","instanceName":"ButtonLooks","layers":[
    {"type":"sprite","instanceName":"up"},{"type":"sprite","instanceName":"down"},
    {"type":"text","instanceName":"tfLabel","width":40,"height":20,"fontFace":"Demo","align":"center"},
    {"type":"text","instanceName":"tfLabel_down","width":40,"height":20,"fontFace":"Demo","align":"center"}]},
  {"type":"button","instanceName":"ButtonEmpty"}]})";

struct UIButtonTest : uitest::UiTest {
  std::shared_ptr<UIConstructor> screen = std::make_shared<UIConstructor>();
  void SetUp() override {
    UiTest::SetUp();
    library({{"buttons.json", BUTTONS}});
    scene.root->addChild(screen);
  }
  // The screen is disposed and released before the base teardown, since it hangs in the scene the
  // base fixture provides.
  void TearDown() override {
    screen->dispose();
    screen.reset();
    UiTest::TearDown();
  }
  UIButton* build() {
    // EXPECT rather than ASSERT, because a fatal assertion needs a void function and this one
    // returns the button.
    EXPECT_TRUE(screen->buildOrUpdateUI(data("buttons.json")));
    // Something to measure: a 40 x 20 look inside "up".
    auto* box = dynamic_cast<lumen::display::DisplayObjectContainer*>(screen->getElement("ButtonPlain.up.box"));
    // The child count keeps a repeated build() from adding a second quad to a box that was kept.
    if (box && box->numChildren() == 0) box->addChild(std::make_shared<lumen::display::Quad>(40, 20));
    return screen->getButton("ButtonPlain");
  }
  void advance(float seconds) { lumen::animation::Juggler::current()->advanceTime(seconds); }
};

TEST_F(UIButtonTest, AButtonWithOnlyAnUpLookShrinksAboutItsCentreWhilePressed) {
  UIButton* button = build();
  ASSERT_NE(button, nullptr);
  // ButtonPlain has an "up" look but no "down" look, so shrinking stands in for the missing look.
  EXPECT_TRUE(button->useScaleWhenDown());
  EXPECT_FLOAT_EQ(button->scaleWhenDown(), 0.9f);
  button->state("down");
  advance(0.2f);
  // Template scale times press scale: 2 * 0.9 = 1.8, reached within the 0.2 seconds.
  EXPECT_FLOAT_EQ(button->scaleX(), 1.8f);
  // Content centre (20, 10) at template scale 2 stays where it was.
  EXPECT_NEAR(button->x(), 100 + 2 * 20 * 0.1f, 1e-3);
  // The pressed origin is (104, 52). The centre then lies at 104 + 1.8 * 20 = 140 and 52 + 1.8 *
  // 10 = 70, just as 100 + 2 * 20 and 50 + 2 * 10 do unpressed.
  EXPECT_NEAR(button->y(), 50 + 2 * 10 * 0.1f, 1e-3);
  button->state("up");
  // No time is advanced here: a release restores scale and position at once.
  EXPECT_FLOAT_EQ(button->scaleX(), 2);
  EXPECT_FLOAT_EQ(button->x(), 100);

  // A new position while pressed is where the release puts it.
  button->state("down");
  // A press has moved the origin, so release must not bring back the position remembered from
  // before this call.
  button->setPosition(300, 60);
  button->state("up");
  EXPECT_FLOAT_EQ(button->x(), 300);
  EXPECT_FLOAT_EQ(button->y(), 60);
  EXPECT_FLOAT_EQ(button->scaleY(), 2);
}

TEST_F(UIButtonTest, LooksAndLabelsFollowTheState) {
  build();
  UIButton* looks = screen->getButton("ButtonLooks");
  ASSERT_NE(looks, nullptr);
  auto* up = looks->getElement("up");
  auto* down = looks->getElement("down");
  auto* label = looks->getTextField("tfLabel");
  auto* downLabel = looks->getTextField("tfLabel_down");
  // A "down" look of its own replaces the shrinking, so the scale stays 1 in every state below.
  EXPECT_FALSE(looks->useScaleWhenDown());
  struct Case {
    const char* state;
    bool up, down, label, downLabel;
  };
  // "over" and "disabled" have no look or label in the template and fall back to those of "up".
  // They follow "down" so that the fallback has to switch something back.
  const Case cases[] = {{"up", true, false, true, false},
                        {"down", false, true, false, true},
                        {"over", true, false, true, false},
                        {"disabled", true, false, true, false}};
  for (const Case& c : cases) {
    looks->state(c.state);
    EXPECT_EQ(up->visible(), c.up) << c.state;
    EXPECT_EQ(down->visible(), c.down) << c.state;
    EXPECT_EQ(label->visible(), c.label) << c.state;
    EXPECT_EQ(downLabel->visible(), c.downLabel) << c.state;
    EXPECT_FLOAT_EQ(looks->scaleX(), 1) << c.state;
  }
  EXPECT_EQ(testsupport::errorText([&] { looks->state("pressed"); }), "Invalid button state: pressed");
  EXPECT_EQ(testsupport::errorText([&] { looks->upState(nullptr); }), "Texture 'upState' cannot be null");
  // Without any look nothing shows and nothing fails.
  UIButton* empty = screen->getButton("ButtonEmpty");
  empty->state("down");
  empty->state("up");
}

TEST_F(UIButtonTest, ALabelSetBeforeTheBuildShowsInEveryLabelAndSurvivesARebuild) {
  UIButton* button = build();
  // The label is set between two builds. The template gives tfLabel no text, so the second build
  // must leave the text alone on the button it keeps.
  button->label("Play");
  EXPECT_EQ(button->getTextField("tfLabel")->text(), "Play");
  ASSERT_TRUE(screen->buildOrUpdateUI(data("buttons.json")));
  EXPECT_EQ(screen->getButton("ButtonPlain"), button);
  EXPECT_EQ(button->getTextField("tfLabel")->text(), "Play");
  UIButton* looks = screen->getButton("ButtonLooks");
  looks->label("Go");
  EXPECT_EQ(looks->getTextField("tfLabel_down")->text(), "Go");
}

TEST_F(UIButtonTest, NoButtonScalesInACanvasRun) {
  // The run type is set before the button is built, and 0.2 seconds, enough for the full shrink
  // elsewhere, then leaves the scale at 2.
  vantrel::ApplicationConfig::getInstance()->applicationType("canvas");
  UIButton* button = build();
  EXPECT_FALSE(button->useScaleWhenDown());
  button->state("down");
  advance(0.2f);
  EXPECT_FLOAT_EQ(button->scaleX(), 2);
}

}  // namespace
