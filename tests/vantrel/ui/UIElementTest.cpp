#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "display/display/Image.h"
#include "display/display/Quad.h"
#include "display/events/Event.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "vantrel/resources/T.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/ui/constructor/elements/UIButton.h"
#include "vantrel/ui/constructor/elements/UISimpleButton.h"

using vantrel::ui::constructor::elements::UIButton;
using vantrel::ui::constructor::elements::UIElement;
using vantrel::ui::constructor::elements::UISimpleButton;

namespace {

// Records the ids instead of playing them, so a test can count sounds against clicks.
struct Sounds : vantrel::sound::SoundManager {
  std::vector<std::string> played;
  void playSound(const std::string& id) override { played.push_back(id); }
};

struct UIElementTest : uitest::UiTest {
  std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
  std::vector<std::string> triggers;

  void SetUp() override {
    UiTest::SetUp();
    vantrel::domain::M3Repository::getInstance()->soundManager(sounds);
  }
  // A 40 x 20 touch target at (100, 100) inside a container that hears the
  // bubbling "triggered".
  std::shared_ptr<UISimpleButton> target(lumen::display::Sprite& holder) {
    auto element = std::make_shared<UISimpleButton>();
    element->addChild(std::make_shared<lumen::display::Quad>(40, 20));
    element->x(100);
    element->y(100);
    holder.addChild(element);
    // Listening on the holder and not on the element proves the bubbling. Every call adds another
    // listener, so a holder used for two targets would count each click twice.
    holder.addEventListener(UIElement::TRIGGERED, lumen::events::EventListener::lambda([this](lumen::events::Event* e) {
                              triggers.push_back(e->target() ? "hit" : "?");
                            }));
    return element;
  }
  // A touch handed to the element as the stage hands the touches of a press.
  static void send(UIElement& element, const char* phase, float x, float y) {
    auto t = std::make_shared<lumen::events::Touch>(1);
    t->phase(phase);
    t->globalX(x);
    t->globalY(y);
    // The touch needs its target set by hand, because no stage has done any hit testing for it.
    t->target(&element);
    // The event lives on the stack, so dispatching has to be finished with it when dispatchEvent
    // returns.
    lumen::events::TouchEvent event(lumen::events::TouchEvent::TOUCH, {t});
    element.dispatchEvent(&event);
  }
  // The letters stand for down, move and up. The frame afterwards is what carries the pointer
  // input to the elements; another letter would just run a frame.
  void touch(char action, float x, float y) {
    if (action == 'd') scene.engine.pointerDown(x, y);
    if (action == 'm') scene.engine.pointerMove(x, y);
    if (action == 'u') scene.engine.pointerUp(x, y);
    scene.frame();
  }
};

TEST_F(UIElementTest, PressesInsideTheToleranceClickAndBubble) {
  auto holder = std::make_shared<lumen::display::Sprite>();
  scene.root->addChild(holder);
  auto element = target(*holder);
  scene.frame();
  // The element covers (100, 100) to (140, 120); a press holds within 50 of that.
  const struct {
    // The steps build on one another and cannot be reordered: state carries over, and clicks is
    // the running total, not the number added by that step. The right edge is at 140, so x 180
    // lies 40 outside and x 200 lies 60 outside.
    const char* step;
    const char* phase;
    float x, y;
    const char* state;
    std::size_t clicks;
  } steps[] = {
      {"press", "began", 110, 110, "down", 0},
      {"40 outside stays down", "moved", 180, 110, "down", 0},
      {"release 40 outside clicks", "ended", 180, 110, "up", 1},
      {"press again", "began", 110, 110, "down", 1},
      {"60 outside lifts", "moved", 200, 110, "up", 1},
      {"back inside presses again", "moved", 120, 112, "down", 1},
      {"release clicks", "ended", 120, 112, "up", 2},
      {"press a third time", "began", 110, 110, "down", 2},
      {"drag 60 outside", "moved", 200, 110, "up", 2},
      {"release there is no click", "ended", 200, 110, "up", 2},
      {"a hover shows over", "hover", 110, 110, "over", 2},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    send(*element, s.phase, s.x, s.y);
    EXPECT_EQ(element->state(), s.state);
    EXPECT_EQ(triggers.size(), s.clicks);
    // Sounds are compared with the same total, so a press that is dragged off must stay silent as
    // well.
    EXPECT_EQ(sounds->played.size(), s.clicks);
  }
  EXPECT_EQ(sounds->played.front(), "click");
  // An event without a touch of the element lifts it.
  element->state("down");
  lumen::events::TouchEvent none(lumen::events::TouchEvent::TOUCH);
  // An empty touch list means that the pointer has left, and no click may come of it.
  element->dispatchEvent(&none);
  EXPECT_EQ(element->state(), "up");

  // Disabled: touches ignored until enabled, which lifts it.
  element->enabled(false);
  EXPECT_EQ(element->state(), "disabled");
  // A complete press and release, which would otherwise click, leaves the total at 2.
  send(*element, "began", 110, 110);
  send(*element, "ended", 110, 110);
  EXPECT_EQ(triggers.size(), 2u);
  element->enabled(true);
  EXPECT_EQ(element->state(), "up");
}

TEST_F(UIElementTest, RealPointerPressesThroughTheStage) {
  auto holder = std::make_shared<lumen::display::Sprite>();
  scene.root->addChild(holder);
  auto element = target(*holder);
  scene.frame();
  touch('d', 110, 110);
  EXPECT_EQ(element->state(), "down");
  // The release point differs slightly from the press, as with a real finger, and still clicks.
  touch('u', 112, 111);
  EXPECT_EQ(element->state(), "up");
  EXPECT_EQ(triggers.size(), 1u);
  // The grown hit area of the second pass: 20 px beside the element still hits.
  touch('d', 160, 110);
  // 160 is 20 beyond the right edge at 140, so the quad itself is missed.
  EXPECT_EQ(element->state(), "down");
  touch('u', 160, 110);
  EXPECT_EQ(triggers.size(), 2u);
}

TEST_F(UIElementTest, ClickOnBeginFiresAtOnceAndStopImmediateHidesLaterListeners) {
  auto holder = std::make_shared<lumen::display::Sprite>();
  scene.root->addChild(holder);
  auto element = target(*holder);
  // With true, the click fires in the "began" phase and not on release.
  element->initTouch(true);
  int later = 0;
  element->stopImidiate(true);
  // Added after the element's own touch handling, so it comes later in line and can be cut off by
  // it.
  element->addEventListener("touch", lumen::events::EventListener::lambda([&](lumen::events::Event*) { ++later; }));
  scene.frame();
  touch('d', 110, 110);
  EXPECT_EQ(triggers.size(), 1u);
  // The element does not stay down: the click at the beginning already lifts it.
  EXPECT_EQ(element->state(), "up");
  // The event that clicked was stopped before this listener. The release clicks nothing, so it
  // gets through and brings the count to 1.
  EXPECT_EQ(later, 0);
  touch('u', 110, 110);
  EXPECT_EQ(triggers.size(), 1u);
  EXPECT_EQ(later, 1);
}

// The tree is put together by hand, without a template, so the lookup depends on the names alone.
TEST_F(UIElementTest, DottedPathsFindOnlyThroughContainers) {
  auto root = std::make_shared<UIElement>();
  auto canvas = std::make_shared<lumen::display::Sprite>();
  canvas->name("PopupCanvas");
  auto title = std::make_shared<lumen::text::TextField>(100, 20, "", lumen::text::BitmapFont::MINI);
  title->name("tfTitle");
  auto exit = std::make_shared<UIButton>();
  exit->name("ButtonExit");
  canvas->addChild(title);
  canvas->addChild(exit);
  root->addChild(canvas);
  auto image = std::make_shared<lumen::display::Quad>(4, 4);
  image->name("Picture");
  root->addChild(image);

  EXPECT_EQ(root->getTextField("PopupCanvas.tfTitle"), title.get());
  EXPECT_EQ(root->getButton("PopupCanvas.ButtonExit"), exit.get());
  // The path exists but leads to a text field: a typed getter answers null for the wrong kind.
  EXPECT_EQ(root->getButton("PopupCanvas.tfTitle"), nullptr);
  EXPECT_EQ(root->getContainer("PopupCanvas"), canvas.get());
  // Picture is a quad and can hold no children, so the search ends with null there, as it does for
  // a missing name at either end.
  EXPECT_EQ(root->getElement("Picture.tfTitle"), nullptr);
  EXPECT_EQ(root->getElement("PopupCanvas.none"), nullptr);
  EXPECT_EQ(root->getElement("Nothing.tfTitle"), nullptr);
}

TEST_F(UIElementTest, LanguageChangesReachLivingElementsOnly) {
  struct Texts : UIElement {
    int changes = 0;
    void onLangChanged() override { ++changes; }
  };
  auto bus = std::make_shared<foundation::events::EventDispatcher>();
  // The bus must be in place before the elements are made, since they subscribe on construction:
  // nothing else is called on them before the event.
  repository->eventDispatcher(bus);
  auto living = std::make_shared<Texts>();
  auto disposed = std::make_shared<Texts>();
  // Disposing unsubscribes at once, although the object itself stays alive through the pointer.
  disposed->dispose();
  foundation::events::Event changed(vantrel::resources::T::LANG_CHANGED);
  bus->dispatchEvent(changed);
  EXPECT_EQ(living->changes, 1);
  EXPECT_EQ(disposed->changes, 0);
  EXPECT_TRUE(disposed->destroyed());
  living.reset();
  bus->dispatchEvent(changed);  // a freed element has left the bus
  // Takes the local bus out of the shared repository again.
  repository->eventDispatcher(nullptr);
}

}  // namespace
