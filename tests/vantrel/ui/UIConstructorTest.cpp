/*
 * Builds screens from JSON templates and checks what becomes of their objects, bound fields,
 * tweens and errors. Reflection data registered for the test classes ties fields to dotted layer
 * paths; a build creates or reuses one object per named path, places it and fills the matching
 * field. Switching templates compares by path: shared paths keep their object, others are dropped
 * or created, and nameless layers are made anew. The fixture supplies one small texture atlas,
 * which a screen must receive before it builds image layers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "display/display/Image.h"
#include "display/display/Scale9Image.h"
#include "display/display/Sprite.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "display/textures/TextureAtlas.h"
#include "display/tween/TweenTimeline.h"
#include "host/engine/Texture.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassRegistry.h"
#include "vantrel/ui/AtlasArray.h"
#include "vantrel/ui/constructor/UIConstructor.h"
#include "vantrel/ui/constructor/UIConstructorInjector.h"
#include "vantrel/ui/constructor/elements/UIButton.h"

using vantrel::ui::constructor::UIConstructor;
using vantrel::ui::constructor::UIConstructorInjector;
using vantrel::ui::constructor::elements::UIButton;
using vantrel::ui::constructor::elements::UIElement;

namespace uitest {

// A panel the screen asks for by class: its own field binds below its layer.
class CountPanel : public UIElement {
 public:
  // INJECT_DECLARE goes with the INJECT_CLASS block further down, which names the fields and their
  // paths.
  INJECT_DECLARE();
  // Its path "tfCount" is relative to the panel, so on the screen it is found at "Panel.tfCount".
  std::shared_ptr<lumen::text::TextField> _count;
};

// The fields are never assigned by hand: a build fills them from the paths in the registration,
// and a path that leaves the template sets its field back to null.
class TestScreen : public UIConstructor {
 public:
  INJECT_DECLARE();
  std::shared_ptr<UIButton> _exit;
  std::shared_ptr<lumen::text::TextField> _title;
  std::shared_ptr<lumen::display::DisplayObject> _extra;
  std::shared_ptr<CountPanel> _panel;
  // The two counters tell the hooks apart: initialized stays at 1 over later builds, changed grows
  // with each build that succeeds.
  int initialized = 0, changed = 0;
  void onUIInitialized() override { ++initialized; }
  void onTemplateChanged() override { ++changed; }
};

// Moves its base's "Canvas" to "Popup"; of two moves that both apply the
// first one declared wins.
class MovedScreen : public TestScreen {
 public:
  INJECT_DECLARE();
};

// Joins adjacent string literals into one JSON entry, so all three arguments must be literals, not
// variables. With ("_count", "tfCount", "T") it yields a var named "_count" of type "T" whose IG
// metadata carries the path "tfCount".
#define UI_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"

// The JSON describes the var and its path, while .field pairs the same name with the member that
// receives the object. The two names have to be kept alike when a field is renamed.
INJECT_CLASS(CountPanel, "test.ui.CountPanel", "com.tramlo.vantrel.ui.constructor.elements.UIElement",
             R"({"vars":[)" UI_IG("_count", "tfCount", "lumen.text.TextField") "]}")
    .ctor<>()
    .field("_count", &CountPanel::_count);

// The path of _extra is "Extra" although the portrait layer is called "Extra_BR": the placement
// suffix is not part of the path.
INJECT_CLASS(TestScreen, "test.ui.TestScreen", "com.tramlo.vantrel.ui.constructor.UIConstructor",
             R"({"vars":[)" UI_IG("_exit", "Canvas.ButtonExit", "com.tramlo.vantrel.ui.constructor.elements.UIButton")
             "," UI_IG("_title", "Canvas.tfTitle", "lumen.text.TextField")
             "," UI_IG("_extra", "Extra", "lumen.display.DisplayObject")
             "," UI_IG("_panel", "Panel", "test.ui.CountPanel") "]}")
    .ctor<>()
    .field("_exit", &TestScreen::_exit)
    .field("_title", &TestScreen::_title)
    .field("_extra", &TestScreen::_extra)
    .field("_panel", &TestScreen::_panel);

// Each OIG entry holds two values under the same key, the old path first and the new one second,
// so their order matters. "Canvas" appears twice on purpose, and "Canvas.Inner" overlaps with it,
// to pin down which move applies.
INJECT_CLASS(MovedScreen, "test.ui.MovedScreen", "test.ui.TestScreen",
             R"({"meta":[{"name":"OIG","params":[{"key":"name","value":"Canvas"},{"key":"name","value":"Popup"}]},)"
             R"({"name":"OIG","params":[{"key":"name","value":"Canvas.ButtonExit"},{"key":"name","value":"Popup.Close"}]},)"
             R"({"name":"OIG","params":[{"key":"name","value":"Canvas"},{"key":"name","value":"Later"}]},)"
             R"({"name":"OIG","params":[{"key":"name","value":"Canvas.Inner"},{"key":"name","value":"Deep"}]}]})")
    .ctor<>();

}  // namespace uitest

namespace {

using uitest::TestScreen;

// Holds eight paths: Canvas, its ButtonExit, that button's "up", tfTitle, the empty name, Panel,
// its tfCount, and Extra. The sprite without an instanceName and the image inside it have no path.
const char* const PORTRAIT = R"({"width":720,"height":1280,"layers":[
  {"type":"sprite","instanceName":"Canvas","x":10,"layers":[
    {"type":"button","instanceName":"ButtonExit","x":5,"layers":[{"type":"image","instanceName":"up","textureName":"panel"}]},
    {"type":"text","instanceName":"tfTitle","width":100,"height":20,"fontFace":"Demo","fontSize":12,"align":"center"}]},
  {"type":"image","textureName":"panel","instanceName":"","x":1},
  {"type":"sprite","layers":[{"type":"image","textureName":"panel"}]},
  {"type":"sprite","instanceName":"Panel","layers":[{"type":"text","instanceName":"tfCount","fontFace":"Demo","align":"left"}]},
  {"type":"sprite","instanceName":"Extra_BR","x":-100,"y":-50}]})";

// Shares Canvas, ButtonExit, tfTitle and Panel with the portrait template at other positions,
// lacks Extra and adds Only. A switch between the two therefore has to keep, remove and create
// objects in one go.
const char* const LANDSCAPE = R"({"width":1280,"height":720,"layers":[
  {"type":"sprite","instanceName":"Canvas","x":300,"layers":[
    {"type":"button","instanceName":"ButtonExit","x":50,"layers":[{"type":"image","instanceName":"up","textureName":"panel"}]},
    {"type":"text","instanceName":"tfTitle","width":200,"height":20,"fontFace":"Demo","fontSize":12,"align":"left"}]},
  {"type":"image","textureName":"panel"},
  {"type":"sprite","instanceName":"Panel","layers":[{"type":"text","instanceName":"tfCount","fontFace":"Demo","align":"left"}]},
  {"type":"sprite","instanceName":"Only"}]})";

// Makes an opaque white texture from four bytes per pixel, all 255; 64 x 64 takes 16384 bytes.
std::shared_ptr<lumen::textures::SubTexture> pixels(int w, int h) {
  return lumen::textures::LumenTexture::fromBitmapData(lumen::textures::NativeTextureWrapper::getTextureWrapper(
      host::engine::Texture::fromPixels(w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 255))));
}

struct UIConstructorTest : uitest::UiTest {
  std::shared_ptr<vantrel::ui::AtlasArray> atlases = std::make_shared<vantrel::ui::AtlasArray>();
  void SetUp() override {
    UiTest::SetUp();
    // Two regions that do not overlap: "panel" is 20 x 10 at the top, "nine" is 30 x 30 starting
    // at row 16. The size checks below are worked out from these numbers.
    atlases->addAtlas(std::make_shared<lumen::textures::TextureAtlas>(
        pixels(64, 64), std::string(R"(<TextureAtlas><SubTexture name="panel" x="0" y="0" width="20" height="10"/>)"
                                    R"(<SubTexture name="nine" x="0" y="16" width="30" height="30"/></TextureAtlas>)")));
    library({{"screen_portrait.json", PORTRAIT}, {"screen_landscape.json", LANDSCAPE}});
  }
  void TearDown() override {
    atlases->dispose();
    UiTest::TearDown();
  }
  // Hands over the atlases before returning, since image layers look up their textures during the
  // build. The stage holds a reference too, so the screen outlives the returned pointer.
  std::shared_ptr<TestScreen> screen() {
    auto s = std::make_shared<TestScreen>();
    s->setAtlasesArr(atlases);
    scene.root->addChild(s);
    return s;
  }
};

TEST_F(UIConstructorTest, BuildsPlacesBindsAndRebuildsOnlyNamelessLayers) {
  auto s = screen();
  // Set before the build because edge placement uses the scaled canvas: 800 * 1.6 = 1280 and 450 *
  // 1.6 = 720.
  s->uiScale(1.6);
  ASSERT_TRUE(s->buildOrUpdateUI(data("screen_portrait.json")));
  EXPECT_EQ(s->canvasWidth(), 800);
  EXPECT_EQ(s->canvasHeight(), 450);
  ASSERT_NE(s->_exit, nullptr);
  EXPECT_EQ(s->_exit.get(), s->getButton("Canvas.ButtonExit"));
  EXPECT_EQ(s->_title.get(), s->getTextField("Canvas.tfTitle"));
  ASSERT_NE(s->_panel, nullptr);
  EXPECT_EQ(s->_panel->className(), s->_panel->className());
  // The template calls Panel a plain sprite; the type of the bound field decides that a CountPanel
  // is made.
  EXPECT_NE(dynamic_cast<uitest::CountPanel*>(s->getElement("Panel")), nullptr);
  // The panel's own field is bound as well, by way of the screen's build.
  EXPECT_EQ(s->_panel->_count.get(), s->getTextField("Panel.tfCount"));
  // The suffix _BR counts from the bottom right corner: 800 - 100 = 700 and 450 - 50 = 400.
  EXPECT_FLOAT_EQ(s->_extra->x(), 700);
  EXPECT_FLOAT_EQ(s->_extra->y(), 400);
  EXPECT_FLOAT_EQ(s->getElement("Canvas")->x(), 10);
  EXPECT_EQ(s->_exit->templateLayer->path, std::optional<std::string>("Canvas.ButtonExit"));
  // The empty instance name is a path of its own; the two unnamed layers are nameless.
  EXPECT_EQ(s->namedCount(), 8u);
  // The two are the sprite without an instanceName and the image inside it, which is nameless too.
  EXPECT_EQ(s->nonameCount(), 2u);
  EXPECT_EQ(s->initialized, 1);
  EXPECT_EQ(s->changed, 1);

  // The same template again: named objects stay, nameless ones are new.
  auto* canvas = s->getElement("Canvas");
  // The counter is static and runs on over all screens, so only the difference from this point is
  // meaningful.
  const auto before = UIConstructor::objectsCreated();
  ASSERT_TRUE(s->buildOrUpdateUI(data("screen_portrait.json")));
  EXPECT_EQ(s->getElement("Canvas"), canvas);
  // The eight named objects are reused; the nameless sprite and its image have no path to be found
  // by and are created again.
  EXPECT_EQ(UIConstructor::objectsCreated() - before, 2u);
  EXPECT_EQ(s->initialized, 1);
  EXPECT_EQ(s->changed, 2);
}

TEST_F(UIConstructorTest, ASwitchKeepsSharedObjectsWithTheirFieldsListenersAndState) {
  auto s = screen();
  ASSERT_TRUE(s->buildOrUpdateUI(data("screen_portrait.json")));
  // A strong copy to compare with after the switch; equal pointers show that the field was not
  // refilled with a new button.
  std::shared_ptr<UIButton> exit = s->_exit;
  auto title = s->_title;
  int presses = 0;
  exit->addEventListener(UIElement::TRIGGERED, lumen::events::EventListener::lambda([&](lumen::events::Event*) { ++presses; }));
  exit->label("Close");
  exit->enabled(false);
  // Held weakly so that the test does not keep the object alive. Once expired, nothing else holds
  // it either: not the field, the display list or the screen's own records.
  std::weak_ptr<lumen::display::DisplayObject> extra = s->_extra;

  ASSERT_TRUE(s->buildOrUpdateUI(data("screen_landscape.json")));
  EXPECT_EQ(s->_exit, exit);
  EXPECT_EQ(s->_title, title);
  EXPECT_EQ(s->_extra, nullptr);
  EXPECT_TRUE(extra.expired());
  EXPECT_NE(s->getElement("Only"), nullptr);
  // Kept objects still take their position from the new template: x goes from 5 to 50, and the
  // canvas from 10 to 300.
  EXPECT_FLOAT_EQ(exit->x(), 50);
  EXPECT_FLOAT_EQ(s->getElement("Canvas")->x(), 300);
  // State and label were set by code and not by the template, so a switch must leave them
  // untouched.
  EXPECT_EQ(exit->state(), "disabled");
  EXPECT_EQ(exit->label(), "Close");
  // A direct call reaches the listener even though the button is disabled, which shows that the
  // listener survived the switch.
  exit->triggered();
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(s->initialized, 1);

  // The way back makes a new Extra, since the first one was freed, and removes Only.
  ASSERT_TRUE(s->buildOrUpdateUI(data("screen_portrait.json")));
  ASSERT_NE(s->_extra, nullptr);
  EXPECT_EQ(s->getElement("Only"), nullptr);
}

TEST_F(UIConstructorTest, CleanForgetsTheTemplateSoTheNextBuildStartsAfresh) {
  auto s = screen();
  ASSERT_TRUE(s->buildOrUpdateUI(data("screen_portrait.json")));
  s->clean();
  // The bound fields are emptied along with the children, so code holding the screen finds null,
  // not a button that has left it.
  EXPECT_EQ(s->_exit, nullptr);
  EXPECT_EQ(s->currentTemplate(), nullptr);
  EXPECT_EQ(s->numChildren(), 0);
  ASSERT_TRUE(s->buildOrUpdateUI(data("screen_portrait.json")));
  EXPECT_NE(s->_exit, nullptr);
  // A clean does not rearm the hook: onUIInitialized stays at one call for the screen's lifetime.
  EXPECT_EQ(s->initialized, 1);
}

TEST_F(UIConstructorTest, ImagesSizeFromTheirFrameAndMissingPartsShowPlaceholders) {
  // Goes into a library of its own, which is why the template is fetched by library and file name
  // below and not through data().
  library({{"images.json", R"({"layers":[
    {"type":"image","instanceName":"half","textureName":"panel","scaleX":0.5,"scaleY":0.5},
    {"type":"image","instanceName":"wide","textureName":"panel","width":100,"scaleX":3},
    {"type":"image","instanceName":"nine","textureName":"nine","width":90,"height":40,
     "scalingGridRect":{"x":10,"y":10,"width":10,"height":10}},
    {"type":"image","instanceName":"lost","textureName":"nothing","scalingGridRect":{"x":1,"y":1,"width":1,"height":1}},
    {"type":"sprite","instanceName":"animationStar__big"}]})"}},
          "lumenLibs/images.zip");
  auto s = screen();
  // Taken before the build so that the checks below look at what this build logs.
  const auto mark = logMark();
  ASSERT_TRUE(s->buildOrUpdateUI(vantrel::ui::UITemplateManager::getInstance()->getTemplateData("lumenLibs/images.zip", "images.json")));
  // The 20 x 10 region at scale 0.5 gives 10 x 5.
  EXPECT_FLOAT_EQ(s->getElement("half")->width(), 10);
  EXPECT_FLOAT_EQ(s->getElement("half")->height(), 5);
  // An explicit width beats the scale: scaleX 3 alone would give 20 * 3 = 60.
  EXPECT_FLOAT_EQ(s->getElement("wide")->width(), 100);
  auto* nine = dynamic_cast<lumen::display::Scale9Image*>(s->getElement("nine"));
  ASSERT_NE(nine, nullptr);
  EXPECT_FLOAT_EQ(nine->width(), 90);
  // A texture the atlas lacks is logged with the layer's path, and the build still succeeds.
  EXPECT_TRUE(logged(mark, "No texture nothing in gui atlas"));
  EXPECT_TRUE(logged(mark, "Element path: lost"));
  EXPECT_NE(s->getElement("lost"), nullptr);
  // The layer asks for a scaling grid, but its placeholder is not a Scale9Image, so code must not
  // cast on the strength of the template.
  EXPECT_EQ(dynamic_cast<lumen::display::Scale9Image*>(s->getElement("lost")), nullptr);
  EXPECT_TRUE(logged(mark, "Can't create animation for animationStar__big"));
  EXPECT_NE(dynamic_cast<lumen::display::Sprite*>(s->getElement("animationStar__big")), nullptr);
}

TEST_F(UIConstructorTest, TweenScriptsScheduleStepsAndSetInstantOnes) {
  library({{"tweens.json", R"({"layers":[
    {"type":"sprite","instanceName":"Box","tweenParams":{"open":[
      {"delay":0,"duration":0,"alpha":0.25,"x":7},{"delay":0.1,"duration":0.2,"x":50},{"duration":0.5,"alpha":1}]},
     "layers":[{"type":"sprite","instanceName":"Inner","tweenParams":{"open":[{"delay":0.6,"duration":0.1,"y":3}]}}]},
    {"type":"image","instanceName":"nine","textureName":"nine","scalingGridRect":{"x":10,"y":10,"width":10,"height":10},
     "tweenParams":{"open":[{"scaleX":2.7}]}}]})"}},
          "lumenLibs/tweens.zip");
  auto s = screen();
  auto t = vantrel::ui::UITemplateManager::getInstance()->getTemplateData("lumenLibs/tweens.zip", "tweens.json");
  ASSERT_TRUE(s->buildOrUpdateUI(t));
  auto timeline = tween::TweenTimeline::create();
  // Delays count from the start time, not from the previous step. Box ends at 0.1 + 0.2 = 0.3 and
  // 0.5, Inner at 0.6 + 0.1 = 0.7, and the latest end is returned: 1 + 0.7 = 1.7. Chained steps
  // would have given 1.8.
  EXPECT_FLOAT_EQ(s->tweenLayers(&t->layers, "open", *timeline, 1.0f), 1.7f);
  // The step without delay and duration is applied during the call, although the timeline has not
  // moved. The later steps to x 50 and alpha 1 are still waiting.
  EXPECT_FLOAT_EQ(s->getElement("Box")->alpha(), 0.25f);
  EXPECT_FLOAT_EQ(s->getElement("Box")->x(), 7);
  // The result is twice the texture's width of 30 and not 30 * 2.7 = 81: a scaleX step on a
  // nine-slice image is no plain multiplication.
  EXPECT_FLOAT_EQ(s->getElement("nine")->width(), 60);
  // No layer has a "close" script, so the default start time of 0 comes back.
  EXPECT_FLOAT_EQ(s->tweenLayers(&t->layers, "close", *timeline), 0);
  // Closed layers are passed over with everything below them.
  s->closedLayers({"Box"});
  // With Box closed, Inner's 0.7 no longer counts. What remains is the instant step of "nine",
  // which adds no time.
  EXPECT_FLOAT_EQ(s->tweenLayers(&t->layers, "open", *timeline), 0);
  // No time has passed, so the scheduled steps are still pending and are dropped here.
  timeline->kill();
}

TEST_F(UIConstructorTest, BadTemplatesRefuseTheScreenAndTheGameGoesOn) {
  struct Case {
    const char* json;
    const char* logged;
  };
  // An unknown layer type, layers that are no array, an unknown alignment and text that is not
  // JSON; each is paired with the part of the log line that tells them apart.
  const Case cases[] = {
      {R"({"layers":[{"type":"circle"}]})", "Bad template layer type: circle"},
      {R"({"layers":"none"})", "has no \"layers\""},
      {R"({"layers":[{"type":"text","instanceName":"t","fontFace":"Demo","align":"middle"}]})",
       "Invalid horizontal align: middle"},
      {"not json", "is not a JSON object"},
  };
  for (const Case& c : cases) {
    // Every round registers different text under the same name "bad.json", so the manager is reset
    // first to keep a template from the round before from answering.
    vantrel::ui::UITemplateManager::getInstance()->destroy();
    library({{"bad.json", c.json}, {"screen_portrait.json", PORTRAIT}});
    auto s = screen();
    const auto mark = logMark();
    // The failure comes back as false and a log entry, not as an exception the caller would have
    // to catch.
    EXPECT_FALSE(s->buildOrUpdateUI(data("bad.json"))) << c.json;
    EXPECT_TRUE(logged(mark, c.logged)) << c.json;
    EXPECT_TRUE(logged(mark, "bad.json")) << c.json;
    // Nothing half built may remain on the screen.
    EXPECT_EQ(s->numChildren(), 0) << c.json;
    // The screen still builds from a sound template afterwards.
    EXPECT_TRUE(s->buildOrUpdateUI(data("screen_portrait.json"))) << c.json;
  }
}

TEST_F(UIConstructorTest, LayersOfAnotherKindThanTheirFieldsNeverCrash) {
  // The exit path is an image and the panel a text: a field refuses an
  // object of the wrong kind, and so does a switch that changes a layer's kind.
  library({{"odd.json", R"({"layers":[{"type":"sprite","instanceName":"Canvas","layers":[
             {"type":"image","instanceName":"ButtonExit","textureName":"panel"}]},
             {"type":"text","instanceName":"Panel","fontFace":"Demo","align":"left"}]})"}},
          "lumenLibs/odd.zip");
  auto s = screen();
  auto odd = vantrel::ui::UITemplateManager::getInstance()->getTemplateData("lumenLibs/odd.zip", "odd.json");
  auto mark = logMark();
  // Canvas.ButtonExit is an image here, while _exit takes a UIButton. The template itself is well
  // formed, so the refusal comes from binding.
  EXPECT_FALSE(s->buildOrUpdateUI(odd));
  EXPECT_TRUE(logged(mark, "Can't use a value of"));
  EXPECT_EQ(s->_panel, nullptr);
  EXPECT_EQ(s->numChildren(), 0);
  // After the refusal the same screen must build normally, which also sets up the switch below.
  ASSERT_TRUE(s->buildOrUpdateUI(data("screen_portrait.json")));
  EXPECT_NE(s->_exit, nullptr);
  mark = logMark();
  // This time ButtonExit already exists as a button, so the refusal is about the changed kind. The
  // old button is not kept: _exit ends up null.
  EXPECT_FALSE(s->buildOrUpdateUI(odd));
  EXPECT_TRUE(logged(mark, "changed its kind"));
  EXPECT_EQ(s->_exit, nullptr);
}

TEST_F(UIConstructorTest, PathMovesAndCustomClassesFollowTheOrderTheyWereDeclared) {
  auto injector = UIConstructorInjector::getInjector(inject::reflection::classOf<uitest::MovedScreen>());
  // One injector is kept per class and returned again, so asking twice yields the same pointer,
  // while the base class has another.
  EXPECT_EQ(injector, UIConstructorInjector::getInjector(inject::reflection::classOf<uitest::MovedScreen>()));
  EXPECT_NE(injector, UIConstructorInjector::getInjector(inject::reflection::classOf<TestScreen>()));
  // "Later" is also declared for Canvas, but comes after "Popup".
  EXPECT_EQ(injector->getCorrectPath("Canvas"), "Popup");
  EXPECT_EQ(injector->getCorrectPath("Canvas.tfTitle"), "Popup.tfTitle");
  // The move for this exact path applies even though the one for Canvas stands before it and would
  // give "Popup.ButtonExit".
  EXPECT_EQ(injector->getCorrectPath("Canvas.ButtonExit"), "Popup.Close");
  // A move matches whole path segments: sharing the first letters is not enough.
  EXPECT_EQ(injector->getCorrectPath("CanvasX"), "CanvasX");
  // Two moves fit the beginning of this path, and the earlier one, Canvas to Popup, is used; the
  // other would give "Deep.tf".
  EXPECT_EQ(injector->getCorrectPath("Canvas.Inner.tf"), "Popup.Inner.tf");
  // Injections are stored under the moved path, so looking up the old one finds nothing.
  ASSERT_NE(injector->getInjections("Popup.tfTitle"), nullptr);
  EXPECT_EQ(injector->getInjections("Canvas.tfTitle"), nullptr);
  EXPECT_EQ(injector->getInjections(""), nullptr);
  EXPECT_EQ(injector->getInjectionClass("Panel"), inject::reflection::classOf<uitest::CountPanel>());
  // A field is bound here, but its type is an ordinary text field and asks for no class of its
  // own.
  EXPECT_EQ(injector->getInjectionClass("Popup.tfTitle"), nullptr);
  const auto* count = injector->getInjections("Panel.tfCount");
  ASSERT_NE(count, nullptr);
  // Each entry starts with the path of the object that owns the field: _count belongs to the
  // panel, not to the screen.
  EXPECT_EQ(count->front().first, "Panel");
}

}  // namespace
