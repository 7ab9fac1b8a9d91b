// The room's dialogue: how long each line stays, taps, speech sets and the
// bubbles that show the lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/support/LumenScene.h"
#include "display/text/TextField.h"
#include "display/tween/Tween.h"
#include "foundation/events/Event.h"
#include "pollek/grannyRoom/SpeakAnimator.h"
#include "pollek/grannyRoom/SpeakBubble.h"
#include "vantrel/domain/GameEvent.h"
#include "vantrel/resources/T.h"

namespace grannytest {
namespace {

using pollek::grannyRoom::SpeakAnimator;
using pollek::grannyRoom::SpeakBubble;
using vantrel::domain::QueueSpeakItem;
using vantrel::domain::SpeakData;

// Copies each item into an object of its own, because the speech data holds its queue by shared
// pointer. The order of the list is the order in which lines of one set play.
std::shared_ptr<SpeakData> speech(std::vector<QueueSpeakItem> items) {
  auto data = std::make_shared<SpeakData>(7);
  for (auto& item : items) data->queueSpeak.push_back(std::make_shared<QueueSpeakItem>(item));
  return data;
}

// Only the text field is filled in; background and hint are left alone, so the animator tests run
// on bubbles without any art.
std::shared_ptr<SpeakBubble> bubble() {
  auto b = std::make_shared<SpeakBubble>();
  b->_tfText = std::make_shared<lumen::text::TextField>(200, 40, "");
  return b;
}

// Records what the animator sends: "show:<type>:<text of the bubble>" and "complete".
struct Recorder {
  std::vector<std::string> log;
  // Handed to start() as the two speakers' bubbles, so the recorder can read what the animator
  // wrote into them.
  std::shared_ptr<SpeakBubble> cat = bubble(), granny = bubble();
  void onShow(foundation::events::Event& e) {
    const int type = static_cast<int>(static_cast<vantrel::domain::GameEvent&>(e).data().asNumber());
    const auto& b = type == QueueSpeakItem::CAT ? cat : granny;
    // The text is read while the event is being sent, so the log also proves that the bubble is
    // filled before SHOW_BUBBLE goes out.
    log.push_back("show:" + std::to_string(type) + ":" + b->textField()->text());
  }
  void onComplete(foundation::events::Event&) { log.push_back("complete"); }
  // Call this before start(): the first line is shown inside start() itself, and a later listener
  // would miss it.
  void listen(SpeakAnimator& a) {
    a.addEventListener(SpeakAnimator::SHOW_BUBBLE, foundation::events::EventListener(this, &Recorder::onShow));
    a.addEventListener(SpeakAnimator::COMPLETE, foundation::events::EventListener(this, &Recorder::onComplete));
  }
};

// Runs the animator on a bare scene without the room, so the timings here count from start() with
// no entry animation before them.
struct Speech : ::testing::Test {
  displaytest::LumenScene scene;
  void SetUp() override {
    // A fresh tween clock: the lines' timers run on it.
    tween::Tween::destroy();
    vantrel::resources::T::clear();
    vantrel::resources::T::setText("a", "First");
    vantrel::resources::T::setText("b", "Second");
    vantrel::resources::T::setText("c", "Third");
  }
  void TearDown() override {
    tween::Tween::destroy();
    vantrel::resources::T::clear();
  }
  // Runs the clock for that many seconds in 0.1 s frames.
  void run(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product such as 28.9999 still gives 29 frames.
    // Times under 0.05 s run no frame at all.
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) scene.frame(0.1);
  }
};

TEST_F(Speech, EachLineStaysForItsDelayOrSixSecondsThenTheSetCompletesOnce) {
  // The lines change at 6, 9 and 15 seconds: the default six, then the second line's own three,
  // then six again. The checks sit just before and just after each change.
  auto animator = std::make_shared<SpeakAnimator>(speech({{QueueSpeakItem::CAT, 0, "a", 0},
                                                          {QueueSpeakItem::GRANNY, 0, "b", 3},
                                                          {QueueSpeakItem::CAT, 0, "c", 0}}));
  Recorder r;
  r.listen(*animator);
  animator->start(r.cat, r.granny, 0);
  EXPECT_EQ(r.log, (std::vector<std::string>{"show:2:First"}));
  EXPECT_TRUE(r.cat->visible());
  EXPECT_FALSE(r.granny->visible());
  run(5.9);
  EXPECT_EQ(r.log.size(), 1u);
  run(0.2);  // 6.1 s: the second line, in the grandmother's bubble; the cat's is hidden.
  ASSERT_EQ(r.log.size(), 2u);
  EXPECT_EQ(r.log[1], "show:1:Second");
  EXPECT_FALSE(r.cat->visible());
  EXPECT_EQ(r.cat->textField()->text(), "");
  run(2.8);
  EXPECT_EQ(r.log.size(), 2u);
  run(0.2);  // 9.1 s
  ASSERT_EQ(r.log.size(), 3u);
  EXPECT_EQ(r.log[2], "show:2:Third");
  run(5.8);
  EXPECT_EQ(r.log.size(), 3u);
  run(0.3);  // 15.1 s
  EXPECT_EQ(r.log.back(), "complete");
  EXPECT_TRUE(animator->isComplete());
  EXPECT_FALSE(r.cat->visible());
  // Well past the end, the log must still hold three lines and one "complete".
  run(20);
  EXPECT_EQ(r.log.size(), 4u);
}

TEST_F(Speech, TwoNextsDuringTheSecondLineShowTheThirdThenCompleteWithoutTheOldTimer) {
  auto animator = std::make_shared<SpeakAnimator>(speech({{QueueSpeakItem::CAT, 0, "a", 0},
                                                          {QueueSpeakItem::GRANNY, 0, "b", 3},
                                                          {QueueSpeakItem::CAT, 0, "c", 0}}));
  Recorder r;
  r.listen(*animator);
  animator->start(r.cat, r.granny, 0);
  run(6.2);
  ASSERT_EQ(r.log.size(), 2u);
  // At 7.2 s the second line has been up for a little over one second, so its three-second timer
  // is still pending when next() is called.
  run(1);
  animator->next();
  EXPECT_EQ(r.log.back(), "show:2:Third");
  // The third line is the last, so this call completes the set at once, inside next().
  animator->next();
  EXPECT_EQ(r.log.back(), "complete");
  // Neither the second line's 3 s timer nor the third's 6 s one fires; later nexts do nothing.
  run(10);
  animator->next();
  animator->complete();
  EXPECT_EQ(r.log, (std::vector<std::string>{"show:2:First", "show:1:Second", "show:2:Third", "complete"}));
}

TEST_F(Speech, OnlyTheItemsOfTheSetPlayAndAnEmptySetIsNotWanted) {
  // The second field is the set: set 1 owns the first and last items, set 2 the middle one.
  auto data = speech({{QueueSpeakItem::CAT, 1, "a", 0},
                      {QueueSpeakItem::GRANNY, 2, "b", 0},
                      {QueueSpeakItem::GRANNY, 1, "missing_line", 0}});
  auto animator = std::make_shared<SpeakAnimator>(data);
  EXPECT_TRUE(animator->wantSpeak(1));
  EXPECT_TRUE(animator->wantSpeak(2));
  EXPECT_FALSE(animator->wantSpeak(3));
  // Missing speech data counts as nothing to say and does not fail.
  EXPECT_FALSE(std::make_shared<SpeakAnimator>(nullptr)->wantSpeak(0));
  Recorder r;
  r.listen(*animator);
  animator->start(r.cat, r.granny, 1);
  // Steps over the set 2 item in between, so the next line logged is "missing_line" and not
  // "Second".
  animator->next();
  animator->next();
  // A line without a translation shows its id.
  EXPECT_EQ(r.log, (std::vector<std::string>{"show:2:First", "show:1:missing_line", "complete"}));
  // The same animator plays another set.
  animator->start(r.cat, r.granny, 2);
  EXPECT_EQ(r.log.back(), "show:1:Second");
  // Starting again clears the completed state left by set 1.
  EXPECT_FALSE(animator->isComplete());
}

TEST_F(Speech, DisposeCancelsThePendingLineWithoutCompleting) {
  auto animator = std::make_shared<SpeakAnimator>(speech({{QueueSpeakItem::CAT, 0, "a", 0},
                                                          {QueueSpeakItem::GRANNY, 0, "b", 0}}));
  Recorder r;
  r.listen(*animator);
  animator->start(r.cat, r.granny, 0);
  animator->dispose();
  // Both lines would last six seconds, so 15 seconds is enough for each timer to fire had it
  // survived dispose(). The next() after it must stay silent too.
  run(15);
  animator->next();
  EXPECT_EQ(r.log, (std::vector<std::string>{"show:2:First"}));
}

}  // namespace
}  // namespace grannytest
