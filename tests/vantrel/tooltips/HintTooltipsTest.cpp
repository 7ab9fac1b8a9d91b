// Hint bubbles on the headless display list, timed by stepped frames: shown
// a moment after a touch (or a hover with a mouse), hidden on a move, a lift
// or a moment after the pointer leaves; placed at their point inside the
// stage; ended when their object leaves the stage. And the hint texts.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "../widgets/WidgetsFixture.h"
#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/events/Event.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "display/textures/TextureAtlas.h"
#include "host/engine/Texture.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/resources/T.h"
#include "vantrel/ui/constructor/elements/UITextField.h"
#include "vantrel/ui/hint/HintEX.h"
#include "vantrel/ui/hint/HintEXView.h"
#include "vantrel/ui/hint/HintsTexts.h"

namespace {

using lumen::events::TouchPhase;
using vantrel::ui::hint::HintEX;
using vantrel::ui::hint::HintEXView;
using vantrel::ui::hint::HintsTexts;

// The title's registry answers a default font; the test's is the built-in one.
class HintFonts : public uitest::MiniFonts {
 public:
  std::string defaultFont() const override { return lumen::text::BitmapFont::MINI; }
};

// An opaque white texture with four bytes to a pixel: 64 x 64 takes 16384 bytes. Layout tests need
// its regions only for their sizes, so the picture does not matter.
std::shared_ptr<lumen::textures::SubTexture> pixels(int w, int h) {
  return lumen::textures::LumenTexture::fromBitmapData(lumen::textures::NativeTextureWrapper::getTextureWrapper(
      host::engine::Texture::fromPixels(w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 255))));
}

// Gives each test an object to explain, a layer to count bubbles on and an atlas with the two
// images a bubble is built from. Time passes only through stepped frames, so a pending show or
// hide can be inspected between two waits.
struct HintTooltipsTest : widgetstest::WidgetsTest {
  std::shared_ptr<vantrel::app::ApplicationLayers> layers;
  // The object explained: 100 x 50 at (300, 300).
  std::shared_ptr<lumen::display::Sprite> object = std::make_shared<lumen::display::Sprite>();
  // The sprite's only content, so it is what gives the object its size and a surface to touch.
  std::shared_ptr<lumen::display::Quad> child = std::make_shared<lumen::display::Quad>(100, 50);

  void SetUp() override {
    WidgetsTest::SetUp();
    // Follows the base set-up, so that this registry is the one in place when a bubble first asks
    // for a font.
    vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<HintFonts>());
    layers = vantrel::app::ApplicationLayers::create();
    scene.root->addChild(layers);
    auto atlas = std::make_shared<vantrel::loader::AssetsLibrary>("UI_ATLAS");
    // The two regions lie side by side in the sheet: the background covers x 0 to 28, the arrow x
    // 32 to 51. The arrow's width of 20 returns in the placement checks.
    atlas->internalRegisterAtlas(std::make_shared<lumen::textures::TextureAtlas>(
        pixels(64, 64), std::string(R"(<TextureAtlas><SubTexture name="HintTemplateBg" x="0" y="0" width="29" height="34"/>)"
                                    R"(<SubTexture name="HintTemplateArrow" x="32" y="0" width="20" height="20"/></TextureAtlas>)")));
    vantrel::loader::AssetManager::addLibrary("UI_ATLAS", atlas);
    object->x(300);
    object->y(300);
    object->addChild(child);
    scene.root->addChild(object);
  }
  void TearDown() override {
    // Libraries and texts are reached through static calls and outlive a test, so they are taken
    // out here or the next test would find them.
    vantrel::loader::AssetManager::removeLibrary("UI_ATLAS");
    vantrel::resources::T::clear();
    WidgetsTest::TearDown();
  }
  // The point counts from the object's corner: the default (50, 0) is the middle of its top edge,
  // (350, 300) on the stage.
  std::shared_ptr<HintEX> hint(const std::string& text = "Wand: takes one stone away", double x = 50, double y = 0) {
    return std::make_shared<HintEX>(object, text, x, y);
  }
  // Counts what lies on the layer, whichever hint put it there, so a stray second bubble shows as
  // 2.
  int bubbles() const { return layers->hintsLayer->numChildren(); }
  // Steps whole frames of 0.01, and float rounding may add one. The waits in the tests therefore
  // stay several frames clear of the delay they probe.
  void wait(float seconds) {
    for (float t = 0; t < seconds; t += 0.01f) scene.frame(0.01);
  }
  // (320, 320) lies 20 inside the object's corner, while (10, 10) below is outside it, so a hover
  // there counts as leaving.
  void on(const char* phase) { touch(phase, 320, 320, clock + 0.01); }
  void elsewhere(const char* phase) { touch(phase, 10, 10, clock + 0.01); }
};

TEST_F(HintTooltipsTest, OnATouchScreenTheBubbleShowsAfterItsDelayAndGoesWhenTheFingerMovesOrLifts) {
  auto h = hint();
  on(TouchPhase::BEGAN);
  EXPECT_TRUE(h->showPending());
  wait(0.05f);
  EXPECT_EQ(bubbles(), 0) << "not before its delay";
  // Were the timer started afresh here, only 0.05 would have passed at the next check and the
  // bubble would still be missing.
  on(TouchPhase::BEGAN);  // a second landing starts no second timer
  wait(0.05f);
  EXPECT_TRUE(h->isShown());
  ASSERT_EQ(bubbles(), 1);
  EXPECT_EQ(h->hintView()->text(), "Wand: takes one stone away");
  on(TouchPhase::BEGAN);
  wait(0.2f);
  EXPECT_EQ(bubbles(), 1) << "one bubble while the finger rests";

  for (const char* leave : {TouchPhase::MOVED, TouchPhase::ENDED}) {
    SCOPED_TRACE(leave);
    // The first round finds the bubble up; the MOVED of that round takes it down, so the ENDED
    // round has to bring it back first.
    if (!h->isShown()) {
      on(TouchPhase::BEGAN);
      wait(0.1f);
    }
    ASSERT_TRUE(h->isShown());
    on(leave);
    EXPECT_FALSE(h->isShown()) << "at once";
    EXPECT_EQ(bubbles(), 0);
  }

  // A lift before the delay cancels the show.
  on(TouchPhase::BEGAN);
  // No frame passes between landing and lift. The wait that follows outlasts the delay, so a timer
  // left running would show its bubble.
  on(TouchPhase::ENDED);
  wait(0.2f);
  EXPECT_EQ(bubbles(), 0);
  EXPECT_FALSE(h->showPending());

  // A hover means nothing on a touch screen.
  on(TouchPhase::HOVER);
  wait(0.2f);
  EXPECT_EQ(bubbles(), 0);
}

TEST_F(HintTooltipsTest, WithAMouseItShowsOnHoverAndGoesAMomentAfterThePointerLeaves) {
  // With this type set, hovers count; the touch screen test leaves the type alone and sees its
  // hover ignored.
  vantrel::ApplicationConfig::getInstance()->applicationType("canvas");
  // The closing 0.2 is the delay that the waits here straddle: 0.15 falls short of it, 0.25 is
  // past it.
  auto h = std::make_shared<HintEX>(object, "Paw", 0, 0, HintEX::DEFAULT_TYPETEXT, 0, 0.2);
  on(TouchPhase::HOVER);
  wait(0.15f);
  EXPECT_EQ(bubbles(), 0);
  wait(0.1f);
  EXPECT_EQ(bubbles(), 1) << "after the show delay";

  elsewhere(TouchPhase::HOVER);
  EXPECT_TRUE(h->hidePending());
  wait(0.15f);
  EXPECT_EQ(bubbles(), 1) << "the hide waits the same delay";
  on(TouchPhase::HOVER);  // back in time: the hide is called off
  // Longer than the hide delay, so a hide that survived the pointer's return would have removed
  // the bubble by now.
  wait(0.3f);
  EXPECT_EQ(bubbles(), 1);
  EXPECT_FALSE(h->hidePending());

  elsewhere(TouchPhase::HOVER);
  wait(0.25f);
  EXPECT_EQ(bubbles(), 0);

  on(TouchPhase::HOVER);
  wait(0.25f);
  ASSERT_EQ(bubbles(), 1);
  on(TouchPhase::BEGAN);
  EXPECT_EQ(bubbles(), 0) << "a press hides at once";

  // Leaving before the bubble shows: nothing shows.
  on(TouchPhase::HOVER);
  // Leaves with the show still pending. The wait of 0.5 covers a late show as well as the hide
  // that would follow it.
  elsewhere(TouchPhase::HOVER);
  wait(0.5f);
  EXPECT_EQ(bubbles(), 0);
}

// The arrow sits 10 from the point: for y 400 at 390 with the bubble above, for y 20 at 30 with
// the bubble below. A point at -40 is first raised to 10, which gives 20. Sideways the background
// keeps 15 from either edge of the 1280 wide stage, while the arrow stays at the point.
TEST_F(HintTooltipsTest, TheBubbleSitsAtItsPointInsideTheStageAboveItOrBelowItNearTheTop) {
  struct Case {
    const char* name;
    float x, y;  // the point, on the stage
    bool below;
    float backX;  // NaN: centred on the point
    float arrowY;
  };
  // NaN is neither below 0 nor equal to anything, so it needs the isnan branch below. The -1 in
  // the table is a marker too: it means held at the right edge, where the expected x depends on
  // the measured width.
  const float centred = NAN;
  const Case cases[] = {
      {"room above", 600, 400, false, centred, 390},
      {"near the top", 600, 20, true, centred, 30},
      {"above the stage: taken as 10 from the top", 600, -40, true, centred, 20},
      {"at the right edge", 1275, 400, false, -1, 390},
      {"at the left edge", 4, 400, false, 15, 390},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    object->x(c.x);
    object->y(c.y);
    auto h = std::make_shared<HintEX>(object, "A hint of some length", 0, 0);
    // Shows without the delay, so the layout can be read with no frame stepped.
    h->show();
    HintEXView* view = h->hintView();
    ASSERT_TRUE(view);
    const float w = view->imgBack->width(), hgt = view->imgBack->height();
    const float px = c.x;
    EXPECT_FLOAT_EQ(w, view->txtMessage->width() + 10);
    EXPECT_LT(view->txtMessage->width(), 500.f) << "shrunk to its text";
    EXPECT_FLOAT_EQ(view->imgArrow->y(), c.arrowY);
    if (c.below) {
      EXPECT_NEAR(view->imgArrow->rotation(), std::numbers::pi, 1e-5);
      // After half a turn the arrow reaches left from its origin, so the origin moves right by the
      // width of 20: for a point at 600 it is at 610, and the arrow still covers 590 to 610.
      EXPECT_FLOAT_EQ(view->imgArrow->x(), px + 20 - 10);
      EXPECT_FLOAT_EQ(view->imgBack->y(), view->imgArrow->y() - 5);
    } else {
      EXPECT_FLOAT_EQ(view->imgArrow->rotation(), 0);
      EXPECT_FLOAT_EQ(view->imgArrow->x(), px - 10);
      // Puts the background's lower edge 5 below the arrow's top, so the two overlap and no gap
      // shows: with the arrow at 390 the background ends at 395.
      EXPECT_FLOAT_EQ(view->imgBack->y(), view->imgArrow->y() - hgt + 5);
    }
    if (std::isnan(c.backX))
      EXPECT_FLOAT_EQ(view->imgBack->x(), px - std::trunc(w * 0.5f));
    else if (c.backX < 0)
      EXPECT_FLOAT_EQ(view->imgBack->x() + w, 1280 - 15.f) << "15 from the right edge";
    else
      EXPECT_FLOAT_EQ(view->imgBack->x(), c.backX);
    EXPECT_FLOAT_EQ(view->txtMessage->x(), view->imgBack->x() + 5);
    EXPECT_FLOAT_EQ(view->txtMessage->y(), view->imgBack->y() + 6);
    h->hide();
  }
}

TEST_F(HintTooltipsTest, TextsChangeWhileShownAndTheFieldWrapsAtLeast100Wide) {
  // The last argument, 40, is the asked width, deliberately under the floor of 100.
  auto narrow = std::make_shared<HintEX>(object, "x", 0, 0, HintEX::DEFAULT_TYPETEXT, 0, 0.08, 0.05, 40);
  EXPECT_FLOAT_EQ(std::make_shared<HintEXView>(40)->txtMessage->width(), 100.f) << "never narrower than 100";
  narrow->show();
  narrow->text("a much longer line of text that has to wrap somewhere");
  // The field shrinks to its longest line, so the width is a range and not exactly 100. Anything
  // above 80 cannot come from lines broken at 40.
  const float wrapped = narrow->hintView()->txtMessage->width();
  EXPECT_GT(wrapped, 80.f) << "wrapped at 100, not at 40";
  EXPECT_LE(wrapped, 100.f);
  narrow->hide();

  auto h = hint("Short");
  h->show();
  HintEXView* view = h->hintView();
  const float shortWidth = view->imgBack->width();
  h->text("A longer text than the first one");
  EXPECT_EQ(view->txtMessage->text(), "A longer text than the first one") << "passed on to the bubble";
  EXPECT_GT(view->imgBack->width(), shortWidth) << "the bubble grows with its text";
  // A missing text clears the old one instead of leaving it: hint and bubble both read as empty.
  h->text(std::nullopt);
  EXPECT_EQ(h->text(), "");
  EXPECT_EQ(view->txtMessage->text(), "");
}

TEST_F(HintTooltipsTest, TheObjectLeavingTheStageEndsTheHintAChildLeavingItDoesNot) {
  auto h = hint();
  on(TouchPhase::BEGAN);
  wait(0.1f);
  ASSERT_EQ(bubbles(), 1);
  // Sent as a bubbling event, so it passes from the child up to the object's own listeners. The
  // hint has to look at whose removal it is and not just at the event type.
  lumen::events::Event childGone(lumen::events::Event::REMOVED_FROM_STAGE, true);
  child->dispatchEvent(&childGone);
  EXPECT_EQ(bubbles(), 1);
  EXPECT_EQ(h->object(), object.get());

  // Only the event is sent; the object stays on the stage. The touch below therefore still lands
  // on it, and the missing bubble proves that the hint let go of its listeners.
  lumen::events::Event gone(lumen::events::Event::REMOVED_FROM_STAGE);
  object->dispatchEvent(&gone);
  EXPECT_EQ(bubbles(), 0);
  EXPECT_EQ(h->object(), nullptr);
  on(TouchPhase::BEGAN);
  wait(0.2f);
  EXPECT_EQ(bubbles(), 0) << "no longer listening";

  // A hint dropped while its show is pending leaves no timer behind.
  auto pending = hint();
  on(TouchPhase::BEGAN);
  EXPECT_TRUE(pending->showPending());
  // Drops the test's reference with the timer still running; the wait then passes the moment at
  // which a leftover callback would fire.
  pending.reset();
  wait(0.2f);
  EXPECT_EQ(bubbles(), 0);
}

TEST_F(HintTooltipsTest, HintTextsJoinCaptionAndDescription) {
  vantrel::resources::T::setText("hintsTexts_wand_c", "Wand");
  vantrel::resources::T::setText("hintsTexts_wand_d", "Takes $1 stone away");
  vantrel::resources::T::setText("hintsTexts_paw_d", "Swaps two stones");
  vantrel::resources::T::setText("hintsTexts_move_c", "null");
  vantrel::resources::T::setText("hintsTexts_move_d", "Moves");
  // The value list fills the numbered places, so "one" replaces $1, and a line break joins the two
  // parts.
  EXPECT_EQ(HintsTexts::getHintText("wand", {foundation::Value("one")}), "Wand\nTakes one stone away");
  EXPECT_EQ(HintsTexts::getHintText("paw"), "Swaps two stones") << "no caption: no leading line break";
  EXPECT_EQ(HintsTexts::getHintText("move"), "Moves") << "a caption written as null";
  EXPECT_EQ(HintsTexts::caption("lollipop"), "");
  // Asked for alone, the description comes back raw, with $1 unfilled.
  EXPECT_EQ(HintsTexts::description("wand"), "Takes $1 stone away");
}

}  // namespace
