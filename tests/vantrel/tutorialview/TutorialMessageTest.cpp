/*
 * Drives the tutorial's message box: its icon and OK button, its place and scale, and the ways it
 * can be closed. show takes the text, the data, an optional target, the callback and an optional
 * cells layer; a position is checked after updatePosition. OK, a tap on the dimmed screen and the
 * timeout all end in the same callback, which the fixture counts in oks. Hiding stops the tap and
 * the timer.
 */
#include <gtest/gtest.h>

#include "TutorialViewFixture.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/tutorial/TutorialActionDialogData.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/tutorial/TutorialMessage.h"

namespace tutorialviewtest {
namespace {

using vantrel::domain::tutorial::TutorialActionDialogData;
using vantrel::tutorial::TutorialMessage;

struct MessageTest : ViewTest {
  std::shared_ptr<TutorialMessage> message;
  std::shared_ptr<vantrel::tutorial::TutorialViewBlocker> viewBlocker;
  int oks = 0;

  // The pack comes first because the message is built from its template. The blocker joins the
  // root before the message, so the message lies above it.
  void SetUp() override {
    ViewTest::SetUp();
    loadDialogPack();
    viewBlocker = blocker();
    message = std::make_shared<TutorialMessage>();
    scene.root->addChild(message);
    message->viewBlocker(viewBlocker.get());
  }
  // A timeout of 0 means that the message does not close by itself.
  static std::shared_ptr<TutorialActionDialogData> data(int timeoutMs = 0) {
    auto d = std::make_shared<TutorialActionDialogData>();
    d->timeoutMs = timeoutMs;
    return d;
  }
  void show(std::shared_ptr<TutorialActionDialogData> d, bool withOk = true) {
    message->show("Match three!", std::move(d), nullptr, withOk ? TutorialMessage::Callback([this] { ++oks; }) : nullptr,
                  nullptr);
  }
  // A touch that begins and ends at the point, as the stage dispatches it.
  void tap(float x, float y) {
    scene.engine.pointerDown(x, y);
    scene.frame();
    scene.engine.pointerUp(x, y);
    scene.frame();
  }
};

TEST_F(MessageTest, BuildsFromItsTemplateAndShowsTheIconOfTheData) {
  auto d = data();
  d->iconId = 1;
  show(d);
  EXPECT_TRUE(message->showed());
  EXPECT_TRUE(message->visible());
  auto* happy = message->getNamedObject("TutorialIconCont.TutorialIconHappy");
  auto* plain = message->getNamedObject("TutorialIconCont.TutorialIcon");
  ASSERT_NE(happy, nullptr);
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(happy->visible());
  EXPECT_FALSE(plain->visible());
  // The message keeps the data object it was given, so a change made after show counts once
  // updateIcons reads it again. Icon 2 matches neither of the two pictures.
  d->iconId = 2;
  message->updateIcons();
  EXPECT_FALSE(happy->visible());
  EXPECT_FALSE(plain->visible());
  auto* ok = message->getNamedObject("TutorialMessageBlock.ButtonOk");
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(ok->visible());
  message->hide();
  EXPECT_FALSE(message->visible());
  // The button found earlier is looked at again: a second show reuses the built parts and just
  // switches their visibility.
  show(data(), false);
  EXPECT_FALSE(ok->visible()) << "no callback, no button";
}

// cellX and cellY change meaning with the anchor. With a target they are an offset in its scaled
// space: 100 + 10 * 2 = 120 and 50 + 20 * 2 = 90. With cellPivot they name a cell and give its
// centre: (2.5 + 0.5) * 64 = 192. With neither they are a screen point times the panel scale: 100
// * 1.5 = 150.
TEST_F(MessageTest, PlacedBesideATargetACellOrAScreenPoint) {
  auto target = sprite(100, 50, 2);
  auto d = data();
  d->cellX = 10;
  d->cellY = 20;
  message->show("", d, target, nullptr, nullptr);
  message->updatePosition();
  EXPECT_FLOAT_EQ(message->x(), 120);
  EXPECT_FLOAT_EQ(message->y(), 90);

  auto board = sprite(0, 0);
  auto cells = std::make_shared<vantrel::graphics::layers::CellsLayer>();
  board->addChild(cells);
  auto cell = data();
  cell->cellPivot = true;
  cell->cellX = 2.5f;
  message->show("", cell, nullptr, nullptr, cells.get());
  message->updatePosition();
  EXPECT_FLOAT_EQ(message->x(), 192);
  EXPECT_FLOAT_EQ(message->y(), 32);

  // Moved to a new anchor, text and scale kept.
  const float scale = message->scaleX();
  message->updateTarget(target);
  message->updatePosition();
  EXPECT_FLOAT_EQ(message->x(), 100 + 2 * 2.5f);
  EXPECT_FLOAT_EQ(message->scaleX(), scale);

  repository->scalePanels(1.5f);
  auto point = data();
  point->cellX = 100;
  point->cellY = 40;
  message->show("", point, nullptr, nullptr, nullptr);
  message->updatePosition();
  EXPECT_FLOAT_EQ(message->x(), 150);
  EXPECT_FLOAT_EQ(message->y(), 60);
  repository->scalePanels(1);
}

// The scales are percentages. On mobile, landscape takes scaleL (80 gives 0.8) and portrait takes
// scaleP (60 gives 0.6); a scaleP of 0 counts as not set and falls back to scale, so 90 gives 0.9.
// The canvas application ignores both and uses scale.
TEST_F(MessageTest, ScaleOfTheDataPerScreenShape) {
  struct Case {
    const char* application;
    int width, height;
    int scale, scaleL, scaleP;
    float expected;
  } cases[] = {
      {"mobile", 1280, 720, 100, 80, 0, 0.8f},   {"canvas", 1280, 720, 100, 80, 0, 1.0f},
      {"mobile", 720, 1280, 90, 80, 60, 0.6f},   {"mobile", 720, 1280, 90, 80, 0, 0.9f},
  };
  for (const Case& c : cases) {
    vantrel::ApplicationConfig::getInstance()->applicationType(c.application);
    repository->isMobile(std::string(c.application) == "mobile");
    stage(c.width, c.height);
    auto d = data();
    d->scale = c.scale;
    d->scaleL = c.scaleL;
    d->scaleP = c.scaleP;
    // The new stage size has to reach the message before show, so that the scale is worked out for
    // this case's shape.
    message->onResize(nullptr);
    show(d);
    EXPECT_FLOAT_EQ(message->getDataScale(), c.expected) << c.application << " " << c.width;
    EXPECT_NEAR(message->scaleX(), message->uiScale() * c.expected, 1e-5) << c.application << " " << c.width;
    message->hide();
  }
  repository->isMobile(false);
}

TEST_F(MessageTest, ClosedByOkByATapOnTheDimmedScreenButNotInAHole) {
  show(data());
  message->btnOkClickHandler();
  EXPECT_EQ(oks, 1);

  // A tap is noticed only where the blocker catches it, so the dim quad has to be drawn first. The
  // hole spans 100 to 164, which puts (120, 120) inside it.
  lumen::display::Quad dim(W, H, 0);
  viewBlocker->addQuad(dim);
  viewBlocker->addTargetedRect(Rectangle(100, 100, 64, 64));
  tap(120, 120);
  EXPECT_EQ(oks, 1) << "inside the hole";
  // OK ran the callback but did not hide the message, so it still listens and this tap counts as a
  // second closing. Hiding is left to the owner of the callback.
  tap(600, 400);
  EXPECT_EQ(oks, 2);

  message->hide();
  tap(600, 400);
  EXPECT_EQ(oks, 2) << "hidden: no longer listening";
  show(data(), false);
  tap(600, 400);
  EXPECT_EQ(oks, 2) << "no callback";
}

// Timeouts are given in milliseconds while run takes seconds: 2.9 stays short of 3000 ms and the
// next 0.2 passes it. The flag lets the callback's owner tell a timeout from an OK, and a new show
// lowers it.
TEST_F(MessageTest, TimeoutClosesOnlyWhenSetAndHideCancelsIt) {
  show(data(3000));
  run(2.9);
  EXPECT_EQ(oks, 0);
  run(0.2);
  EXPECT_EQ(oks, 1);
  EXPECT_TRUE(message->isLastTimeTimeOut());

  // OK before the timeout cancels it and leaves the flag down.
  show(data(3000));
  EXPECT_FALSE(message->isLastTimeTimeOut());
  message->btnOkClickHandler();
  run(3.5);
  EXPECT_EQ(oks, 2);
  EXPECT_FALSE(message->isLastTimeTimeOut());

  show(data(0));
  run(10);
  EXPECT_EQ(oks, 2);

  // A timer of a hidden message must not close the next one.
  show(data(1000));
  message->hide();
  // Separate counters tell the two callbacks apart: a leftover timer would raise either later or
  // oks, whichever callback it reached. 1.5 seconds is well past the first message's 1000 ms.
  int later = 0;
  message->show("next", data(0), nullptr, [&] { ++later; }, nullptr);
  run(1.5);
  EXPECT_EQ(later, 0);
  EXPECT_EQ(oks, 2);
  EXPECT_FALSE(message->isLastTimeTimeOut());
}

}  // namespace
}  // namespace tutorialviewtest
