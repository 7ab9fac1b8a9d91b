// The room's overlay: its texts, the taps that move the dialogue on, the
// skip button, the bubbles' layout and the room's layout on the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "pollek/grannyRoom/SpeakAnimator.h"
#include "pollek/grannyRoom/SpeakBubble.h"
#include "pollek/grannyroom/GrannyRoomFixture.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/ui/constructor/elements/UIButton.h"

namespace grannytest {
namespace {

using pollek::grannyRoom::GrannyStageContainer;
using pollek::grannyRoom::GrannyStageUI;
using pollek::grannyRoom::GrannyStageUIBase;

// Sets the texts before a room starts, so each test can tell them apart from bare ids. The id
// "missing_line" is left without a text on purpose.
struct Overlay : GrannyRoom {
  void SetUp() override {
    GrannyRoom::SetUp();
    vantrel::resources::T::setText("common_skip", "Skip");
    vantrel::resources::T::setText("grannyStage_tfTitle", "Granny's house");
    vantrel::resources::T::setText("grannyStage_tfBottom", "Click on");
    vantrel::resources::T::setText("grannyStage_tfBottom_mobile", "Tap on");
    vantrel::resources::T::setText("line_a", "First");
    vantrel::resources::T::setText("line_b", "Second");
  }
  // One touch of the click area, delivered as the engine would.
  static void tap(GrannyStageUIBase& ui, double timestamp, const char* phase = lumen::events::TouchPhase::BEGAN) {
    // Phase and timestamp are the two things the taps in these tests vary; the touch id stays 1
    // throughout, so a repeated tap can be told from a new one only by its timestamp.
    auto touch = std::make_shared<lumen::events::Touch>(1);
    touch->target(ui._clickArea.get());
    touch->phase(phase);
    touch->timestamp(timestamp);
    lumen::events::TouchEvent event(lumen::events::TouchEvent::TOUCH, {touch});
    ui._clickArea->dispatchEvent(&event);
  }
};

TEST_F(Overlay, TheTextsComeFromTheRoomsDomainAndAMobileRunGetsItsCaption) {
  for (bool mobile : {false, true}) {
    SCOPED_TRACE(mobile ? "mobile" : "desktop");
    // Set before start(), since the caption is checked right after the room is built. The desktop
    // pass expects the plain key's text, the mobile pass the one under the "_mobile" key.
    vantrel::ApplicationConfig::setMobileCanvas(mobile);
    auto& room = start(speakData(7, {}, {{QueueSpeakItem::CAT, 0, "line_a", 0}}));
    auto& ui = *room.grannyUI();
    ASSERT_NE(ui._tfTitle, nullptr);
    EXPECT_EQ(ui._tfLabel->text(), "Skip");
    EXPECT_EQ(ui._tfTitle->text(), "Granny's house");
    EXPECT_EQ(ui._tfBottom->text(), mobile ? "Tap on" : "Click on");
    EXPECT_TRUE(ui._spBottom->visible());
    room.stop();
  }
  // The flag is static and would carry over into later tests, so it goes back to desktop here.
  vantrel::ApplicationConfig::setMobileCanvas(false);
  auto& comic = start(nullptr, false);
  // A room started without speech data plays as the comic: it has no bottom caption but keeps the
  // skip label.
  EXPECT_FALSE(comic.grannyUI()->_spBottom->visible());
  EXPECT_EQ(comic.grannyUI()->_tfLabel->text(), "Skip");
}

TEST_F(Overlay, OneTapMovesOnOneLineHoweverOftenItArrives) {
  // Each item lists speaker, set, text id and delay in seconds. A delay of 0 means the default six
  // seconds, so the lines last 6, 3 and 6 seconds if nobody taps.
  auto& room = start(speakData(7, {}, {{QueueSpeakItem::CAT, 0, "line_a", 0},
                                       {QueueSpeakItem::GRANNY, 0, "line_b", 3},
                                       {QueueSpeakItem::CAT, 0, "missing_line", 0}}));
  auto& ui = dynamic_cast<GrannyStageUI&>(*room.grannyUI());
  run(1.1);  // past the entry: the first line shows
  ASSERT_EQ(ui.speak()->index(), 0);
  EXPECT_EQ(ui._bubble1->textField()->text(), "First");
  // The first line began by 1.1 s and lasts six, so at 7.1 s the second is up. Its own three
  // seconds are not over, which leaves the coming step to the tap alone.
  run(6);
  ASSERT_EQ(ui.speak()->index(), 1);
  EXPECT_EQ(ui._bubble2->textField()->text(), "Second");
  tap(ui, 10);
  tap(ui, 10);  // the same touch again
  tap(ui, 11, lumen::events::TouchPhase::ENDED);
  // Three touches arrive but the index goes from 1 to 2 only. Had the repeated timestamp or the
  // ENDED phase counted, the third line would already be gone and the dialogue complete.
  EXPECT_EQ(ui.speak()->index(), 2);
  // A line without a translation shows its id.
  EXPECT_EQ(ui._bubble1->textField()->text(), "missing_line");
  // A later timestamp makes this a new tap; with no line left it completes the dialogue, which
  // also hides the skip button and the bubble.
  tap(ui, 12);
  EXPECT_TRUE(ui.speak()->isComplete());
  EXPECT_FALSE(ui._buttonSkip->visible());
  EXPECT_FALSE(ui._bubble1->visible());
  // The scene goes on to the exit and ends once.
  runUntil(10, [&] { return nextMaps > 0; });
  EXPECT_EQ(nextMaps, 1);
}

TEST_F(Overlay, SkipLeavesOnceWithTheSceneProgress) {
  auto& room = start(speakData(7, {}, {{QueueSpeakItem::CAT, 0, "line_a", 0}}));
  run(2);
  auto& ui = *room.grannyUI();
  // Two seconds in, the only line is still showing, and the scene reports exactly half of its
  // progress.
  EXPECT_FLOAT_EQ(room.grannyContainer()->getPlayProgress(), 0.5f);
  ui._buttonSkip->dispatchEventWith(vantrel::ui::constructor::elements::UIElement::TRIGGERED);
  // The second press must not leave the room again, and neither may the scene's own end during the
  // 20 seconds that follow.
  ui._buttonSkip->dispatchEventWith(vantrel::ui::constructor::elements::UIElement::TRIGGERED);
  EXPECT_EQ(nextMaps, 1);
  run(20);
  EXPECT_EQ(nextMaps, 1);
}

TEST_F(Overlay, ALongLineGrowsTheBubbleUpwardsAroundItsBox) {
  auto& room = start(speakData(7, {}, {{QueueSpeakItem::CAT, 0, "line_a", 0}}));
  auto& bubble = *room.grannyUI()->_bubble1;
  ASSERT_NE(bubble._hint, nullptr);
  // The short text gives the baseline. Since y grows downwards, a bubble that grows upwards gets a
  // smaller y while its bottom edge and horizontal centre stay put.
  bubble.show("Hi");
  const float shortTop = bubble._hint->y();
  const float shortBottom = bubble._hint->y() + bubble._hint->height();
  const float centre = bubble._hint->x() + bubble._hint->width() * 0.5f;
  bubble.show("A much longer line that the bubble has to wrap over several rows of text");
  EXPECT_LT(bubble._hint->y(), shortTop);
  EXPECT_NEAR(bubble._hint->y() + bubble._hint->height(), shortBottom, 0.5);
  EXPECT_NEAR(bubble._hint->x() + bubble._hint->width() * 0.5f, centre, 0.5);
  auto& text = *bubble._tfText;
  // The background spans the text plus its left margin on both sides, less 6. With the text at x
  // 20 and 200 wide that is 2 * 20 + 200 - 6 = 234.
  EXPECT_NEAR(bubble._bg->width(), 2 * text.x() + text.width() - 6, 0.01);
}

TEST_F(Overlay, PortraitScreensHideTheDoorWhenNarrowAndLandscapeKeepsFourPercentAbove) {
  struct Case {
    int w, h;
    bool door;
  };
  // Both portrait sizes have the same height and so the same scale; only the width decides whether
  // the door shows.
  for (const Case& c : {Case{600, 1000, false}, Case{750, 1000, true}, Case{1280, 720, true}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    stage(c.w, c.h);
    auto& room = start(speakData(7, {}, {{QueueSpeakItem::CAT, 0, "line_a", 0}}));
    auto& stageView = dynamic_cast<GrannyStageContainer&>(*room.grannyContainer());
    EXPECT_EQ(stageView.doorClip()->visible(), c.door);
    const float w = 1400, h = 800;
    if (c.w < c.h) {
      // Portrait fills the screen, so the larger ratio wins: for 600x1000 that is max(0.43, 1.25)
      // = 1.25.
      const double scale = std::max(c.w / w, c.h / h);
      EXPECT_NEAR(stageView.uiScale(), scale, 1e-3);
      // Half the difference between the visible width and the room's 1400, negative when the sides
      // are cut off. At 750x1000 the visible width is 750 / 1.25 = 600, so dx is -400 and the
      // stage's x is -500 in screen pixels.
      const float dx = static_cast<float>((std::floor(c.w / scale) - w) * 0.5);
      EXPECT_NEAR(stageView.x(), dx * scale, 1.0);
      // The door's x is in the room's own units, so unlike the stage's x it is not multiplied by
      // the scale.
      if (c.door) { EXPECT_NEAR(stageView.doorClip()->x(), dx, 1.0); }
    } else {
      const double scale = c.w / w;
      EXPECT_NEAR(stageView.uiScale(), scale, 1e-3);
      // Landscape fits the width. For 1280x720 the scale is about 0.914 and the visible height
      // 787, so 13 units are cut off and 4 percent of them, scaled, puts y at about -0.48.
      EXPECT_NEAR(stageView.y(), (h - std::floor(c.h / scale)) * -0.04 * scale, 1.0);
    }
    room.stop();
  }
}

}  // namespace
}  // namespace grannytest
