// The location mailbox: its star text, its dialogs, the letter and the
// one-time tutorial that waits for the dialog queue.
#include <gtest/gtest.h>

#include "display/text/TextField.h"
#include "display/tween/Tween.h"
#include "foundation/events/EventDispatcher.h"
#include "pollek/location/PollekLocationMailBox.h"
#include "pollek/map/MapFixture.h"
#include "support/RecordingDialogManager.h"
#include "vantrel/analytics/AmplitudeTracker.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/domain/MailBoxInfo.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/lumen/location/LocationContainer.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/windows/dialogManager/DialogEvent.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace {

using foundation::Value;
using pollek::location::PollekLocationMailBox;
using vantrel::location::LocationManager;
namespace params = vantrel::windows::dialogManager::dialogWindowParams;

// Drops requests while locked, as the dialog manager does.
class LockingDialogs : public testsupport::RecordingDialogManager {
 public:
  // Nothing dropped while this is set is kept, so unlocking does not bring an earlier request
  // back.
  bool locked = false;
  // Set by hand in the tests. createWindow does not change it, so recorded requests do not count
  // as queued windows.
  int queued = 0;
  void lockAddDialogs() override { locked = true; }
  void unlockAddDialogs() override { locked = false; }
  void createWindow(const std::string& name, std::shared_ptr<foundation::Object> p = nullptr, bool top = false) override {
    // A request that passes lands in the base class's requests list with its name, params and top
    // flag, which is where the tests look for it.
    if (!locked) RecordingDialogManager::createWindow(name, std::move(p), top);
  }
  int queueWindowsCount() const override { return queued; }
};

// Notes what a mailbox asks of the tutorial view instead of drawing it. The callbacks given to
// showDialog and hideBlocker are not run, so the code under test must end its tutorial without
// waiting for them.
class RecordingTutorialView : public vantrel::tutorial::ITutorialView {
 public:
  bool hitBlocker(const foundation::geom::Point&) override { return false; }
  void drawCircleBlocker(DisplayObjectPtr, int, int, int radius, const std::string& hand) override {
    // Only the radius and the hand are kept. The target object and the offsets are dropped, so the
    // tests cannot tell where the circle was placed.
    circles.push_back({radius, hand});
  }
  void showDialog(const std::string& text, std::shared_ptr<vantrel::domain::tutorial::TutorialActionDialogData>,
                  DisplayObjectPtr, Callback) override {
    messages.push_back(text);
  }
  void hideBlocker(std::function<void()>, bool) override { ++hidden; }
  std::vector<std::pair<int, std::string>> circles;
  std::vector<std::string> messages;
  int hidden = 0;
};

// Puts a mailbox on a map scene with a recording dialog manager, tutorial view and event bus. The
// boxes hold the view and the bus by raw pointer, so a box must not be used once the fixture is
// gone.
struct MailBox : maptest::MapScene {
  std::shared_ptr<LockingDialogs> dialogs = std::make_shared<LockingDialogs>();
  std::shared_ptr<foundation::events::EventDispatcher> bus = std::make_shared<foundation::events::EventDispatcher>();
  RecordingTutorialView tutorialView;
  std::vector<std::string> busEvents;
  std::vector<Value> amplitude;
  std::shared_ptr<lumen::display::Sprite> holder = std::make_shared<lumen::display::Sprite>();
  std::shared_ptr<vantrel::loader::RigAnimationClip> clip;

  void SetUp() override {
    MapScene::SetUp();
    tween::Tween::destroy();
    // These two are static and outlive a box. They are reset here and again in TearDown, so a
    // tutorial shown or a level kept in one test cannot change the next.
    PollekLocationMailBox::noTutorInThisSession = false;
    PollekLocationMailBox::_postponedEndedLevel.reset();
    repository->dialogManager(dialogs);
    repository->eventDispatcher(bus);
    // The dialog manager and the boxes share this one bus, so a close event sent on it reaches
    // whatever a waiting tutorial has registered.
    dialogs->ed = bus.get();
    // Only these two event types are recorded, in the order they arrive. Other traffic on the bus,
    // such as closeDialog's event, does not show up in busEvents.
    for (const char* type : {vantrel::lumen::location::LocationContainer::FREEZE_SCROLL_CONTROLLERS,
                             vantrel::lumen::location::LocationContainer::UNFREEZE_SCROLL_CONTROLLERS})
      bus->addEventListener(type, foundation::events::EventListener::lambda(
                                      [this](foundation::events::Event& e) { busEvents.push_back(e.type()); }));
    // The sink captures the fixture, so TearDown has to clear it before the fixture is destroyed.
    vantrel::analytics::AmplitudeTracker::setSink(
        [this](const std::string& event, const Value& p) { amplitude.push_back(Value::map({{"event", Value(event)}, {"params", p}})); });
    // Locations 2 and 3 have mailboxes; 2 is the first of the game.
    LocationManager::parseLocations(Value::array({
        Value::map({{"location", Value(1)}, {"levelBegin", Value(1)}, {"levelEnd", Value(8)}, {"exist", Value(true)}}),
        Value::map({{"location", Value(2)}, {"levelBegin", Value(9)}, {"levelEnd", Value(12)}, {"exist", Value(true)},
                    {"mailBox", Value("{\"needStars\":6}")}}),
        Value::map({{"location", Value(3)}, {"levelBegin", Value(13)}, {"levelEnd", Value(16)}, {"exist", Value(true)},
                    {"mailBox", Value("{\"needStars\":3}")}}),
    }));
    // Levels 9 and 10 fall in location 2's range of 9 to 12, and level 13 in location 3's of 13 to
    // 16. Location 1 has no record for the player, which the reward dialog test relies on.
    player(Value::array({level(9, 3), level(10, 3), level(13, 3)}),
           Value::array({Value::map({{"location", Value(2)}}), Value::map({{"location", Value(3)}})}));
    // The clip comes from the COMMON library, so MapScene::SetUp has to run first. It sits in
    // holder because one test checks the hand cursor on the clip's parent as well.
    clip = vantrel::loader::AssetManager::getByName("COMMON")->createRigAnimationClip("locationAnimMailbox");
    ASSERT_TRUE(clip);
    holder->addChild(clip);
    vantrel::app::M3ApplicationLayers::getShared();
    scene.root->addChild(vantrel::app::M3ApplicationLayers::getShared());
    scene.root->addChild(holder);
  }
  void TearDown() override {
    vantrel::analytics::AmplitudeTracker::setSink(nullptr);
    repository->dialogManager(nullptr);
    repository->eventDispatcher(nullptr);
    PollekLocationMailBox::noTutorInThisSession = false;
    PollekLocationMailBox::_postponedEndedLevel.reset();
    scene.root->removeChildren();
    // The clip's animation states belong to the library the fixture drops.
    holder->removeChildren(0, -1, true);
    clip.reset();
    // TearDown also runs when SetUp stopped at its clip assertion, and by then the layers may not
    // have been created, hence the check.
    if (auto* layers = vantrel::app::ApplicationLayers::getInstance()) layers->destroy();
    tween::Tween::destroy();
    MapScene::TearDown();
  }
  // Stars and goal are passed in directly and need not match the configuration: the first test
  // uses a goal of 15 although location 2 is configured with 6. All boxes of a test share the one
  // clip, so a second box acts on the same animation as the first.
  std::shared_ptr<PollekLocationMailBox> mailbox(int location, int stars, int need) {
    auto box = std::make_shared<PollekLocationMailBox>();
    box->_tutorialView = &tutorialView;
    box->_ed = bus.get();
    box->location(location);
    box->setMailBoxInfo(LocationManager::getLocationById(location)->mailBox());
    box->setAnimationClip(clip);
    box->setMailBoxEmptyness(false);
    box->setStars(stars, need);
    return box;
  }
  // A level record with nothing but its number, which is enough for the tutorial check to tell
  // which location it belongs to.
  static std::shared_ptr<vantrel::domain::UserLevel> won(int n) {
    return std::make_shared<vantrel::domain::UserLevel>(Value::map({{"level", Value(n)}}));
  }
  // Only sends the event. A test sets windowOpen and queued beforehand to the state the listener
  // should find.
  void closeDialog() {
    foundation::events::Event event(vantrel::windows::dialogManager::DialogEvent::CLOSE_DIALOG);
    bus->dispatchEvent(event);
  }
};

TEST_F(MailBox, TheTextShowsTheStarsHeldToTheGoal) {
  auto box = mailbox(2, 20, 15);
  ASSERT_TRUE(box->starsText());
  // The count is capped at the goal for display: 20 held of 15 reads 15/15, while 7 of 15 stays as
  // it is.
  EXPECT_EQ(box->starsText()->text(), "15/15");
  box->setStars(7, 15);
  EXPECT_EQ(box->starsText()->text(), "7/15");
  EXPECT_EQ(clip->lastAnimationPlayed(), "locationAnimMailbox");
  // Both cursors are switched on first, so that the checks below prove that emptying the mailbox
  // turns them off on the clip and on its parent.
  holder->useHandCursor(true);
  clip->useHandCursor(true);
  box->setMailBoxEmptyness(true);
  EXPECT_EQ(clip->lastAnimationPlayed(), "locationAnimMailboxEmpty");
  EXPECT_FALSE(clip->useHandCursor());
  EXPECT_FALSE(holder->useHandCursor());
}

TEST_F(MailBox, TooFewStarsOpenTheNoStarsDialogFirst) {
  auto box = mailbox(2, 4, 6);
  box->openMailBoxNoStarsDialog();
  ASSERT_EQ(dialogs->requests.size(), 1u);
  EXPECT_EQ(dialogs->requests[0].name, "PollekMailBoxNoStarsDialog");
  // This dialog is requested on top, unlike the reward dialog, which is requested with top false.
  EXPECT_TRUE(dialogs->requests[0].top);
  auto p = std::dynamic_pointer_cast<params::NoStarsWindowParams>(dialogs->requests[0].params);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->curStars, 4);
  EXPECT_EQ(p->needStars, 6);
  EXPECT_EQ(p->bonusLocation, 2);
}

TEST_F(MailBox, TheRewardDialogComesAfterTheLetterOnceAndNeverForARewardedLocation) {
  auto box = mailbox(2, 6, 6);
  box->openMailBoxDialog(clip.get());
  // The letter flies first; taps meanwhile are ignored.
  ASSERT_TRUE(box->flyingLetter());
  EXPECT_TRUE(box->flyingLetter()->parent());
  EXPECT_TRUE(box->isUnavailable());
  box->openMailBoxDialog(clip.get());
  box->openMailBoxNoStarsDialog();
  // Thirty frames make half a second, so the letter lands somewhere between frame 31 and frame 60.
  // The dialog is requested only after that, and once, despite the extra taps above.
  for (int i = 0; i < 30; ++i) scene.frame();
  EXPECT_TRUE(dialogs->requests.empty()) << "still flying after 0.5 s";
  for (int i = 0; i < 30; ++i) scene.frame();
  EXPECT_FALSE(box->flyingLetter());
  ASSERT_EQ(dialogs->requests.size(), 1u);
  EXPECT_EQ(dialogs->requests[0].name, "PollekMailBoxDialog");
  EXPECT_FALSE(dialogs->requests[0].top);
  auto p = std::dynamic_pointer_cast<params::MailBoxDialogParams>(dialogs->requests[0].params);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->location, 2);
  EXPECT_FALSE(p->testDialog);
  EXPECT_FALSE(box->isUnavailable());

  dialogs->requests.clear();
  // The same box is used again after the player data is replaced. It was built before the reward
  // was recorded, so this shows that the reward is looked up at the tap and not remembered from
  // construction.
  player(Value::array({level(9, 3), level(10, 3)}),
         Value::array({Value::map({{"location", Value(2)}, {"mailboxRewarded", Value(true)}})}));
  box->openMailBoxDialog(clip.get());
  // Location 1 has neither a mailbox in the configuration nor a player record, and a tap there
  // must request nothing.
  auto stranger = mailbox(1, 0, 1);
  stranger->openMailBoxDialog(clip.get());
  EXPECT_TRUE(dialogs->requests.empty());
}

TEST_F(MailBox, TheTutorialWaitsForTheQueueThenShowsOnceAndATapEndsIt) {
  auto box = mailbox(2, 6, 6);
  dialogs->windowOpen = true;
  // True means the tutorial was accepted, not that it is showing: with a window open it only locks
  // the dialogs and waits.
  ASSERT_TRUE(box->checkShowTutorial(won(10)));
  // The map is to scroll to the last level of location 2, which is 12, and not to the level just
  // won, which is 10.
  EXPECT_EQ(box->mapScrolledToLevel(), 12);
  EXPECT_TRUE(dialogs->locked);
  EXPECT_FALSE(box->isTutorialActive());
  // While it waits, new dialogs are dropped.
  dialogs->createWindow("AnyDialog");
  EXPECT_TRUE(dialogs->requests.empty());
  dialogs->windowOpen = false;
  // The open window is gone but one is still queued, so the first close event must not start the
  // tutorial. Both conditions have to clear, and they are looked at again on each close event.
  dialogs->queued = 1;
  closeDialog();
  EXPECT_FALSE(box->isTutorialActive());
  dialogs->queued = 0;
  closeDialog();
  ASSERT_TRUE(box->isTutorialActive());
  // The flag goes up when the tutorial shows. A check that is still waiting has not used up the
  // session's one showing.
  EXPECT_TRUE(PollekLocationMailBox::noTutorInThisSession);
  ASSERT_EQ(tutorialView.circles.size(), 1u);
  EXPECT_EQ(tutorialView.circles[0], (std::pair<int, std::string>{90, "tap"}));
  EXPECT_EQ(tutorialView.messages.size(), 1u);
  EXPECT_EQ(busEvents, (std::vector<std::string>{"freezeScrollControllers"}));
  // Turning the device draws it again.
  box->aftreScreenResized();
  EXPECT_EQ(tutorialView.circles.size(), 2u);

  box->openMailBoxDialog(clip.get());
  // The tap ends the tutorial at once: no frame has run since, so this does not depend on the
  // letter's flight. The dialog lock, held from the wait through the showing, is released with it.
  EXPECT_FALSE(box->isTutorialActive());
  EXPECT_FALSE(dialogs->locked);
  EXPECT_EQ(tutorialView.hidden, 1);
  EXPECT_EQ(busEvents.back(), "unfreezeScrollControllers");
  ASSERT_EQ(amplitude.size(), 1u);
  EXPECT_EQ(amplitude[0]["event"].asString(), "Tutorial");
  EXPECT_EQ(amplitude[0]["params"]["TutorialType"].asString(), "MailBoxLoc1_Open");
  // Once per run.
  EXPECT_FALSE(box->checkShowTutorial(won(10)));
}

// Each case breaks one condition and meets the others. Location 3 has its 3 of 3 stars but is not
// the first mailbox, 5 stars miss the goal of 6, and level 13 lies outside location 2's range of 9
// to 12.
TEST_F(MailBox, OnlyTheFirstMailboxAtItsGoalWithALevelOfItsOwnAsksForTheTutorial) {
  struct Case {
    const char* what;
    int location, stars, need, level;
  };
  const Case cases[] = {
      {"a later mailbox location", 3, 3, 3, 13},
      {"below its goal", 2, 5, 6, 10},
      {"a level of another location", 2, 6, 6, 13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto box = mailbox(c.location, c.stars, c.need);
    EXPECT_FALSE(box->checkShowTutorial(won(c.level)));
    // A refused check must leave the dialogs unlocked, since no tutorial would follow to release
    // them.
    EXPECT_FALSE(dialogs->locked);
  }
}

TEST_F(MailBox, LeavingTheMapReleasesAWaitingTutorialAndAShowingOneMayComeBack) {
  auto box = mailbox(2, 6, 6);
  dialogs->windowOpen = true;
  ASSERT_TRUE(box->checkShowTutorial(won(10)));
  // The map stops before the queue empties.
  box->cancelTutorial();
  EXPECT_FALSE(dialogs->locked);
  dialogs->windowOpen = false;
  closeDialog();
  EXPECT_FALSE(box->isTutorialActive()) << "the listener went with the check";
  // The lock is tested by its effect as well: a request made now is recorded, where one made
  // during the wait would be dropped.
  dialogs->createWindow("AnyDialog");
  EXPECT_EQ(dialogs->requests.size(), 1u);

  // A showing tutorial cancelled by leaving may show on a later visit.
  ASSERT_TRUE(box->checkShowTutorial(won(10)));
  ASSERT_TRUE(box->isTutorialActive());
  box->cancelTutorial();
  // Cancelling lowers the flag again, whereas a tutorial ended by a tap leaves it up. That is what
  // lets the next check succeed.
  EXPECT_FALSE(PollekLocationMailBox::noTutorInThisSession);
  EXPECT_FALSE(dialogs->locked);
  EXPECT_TRUE(box->checkShowTutorial(won(10)));
}

TEST_F(MailBox, AKeptLevelIsTakenOnce) {
  auto box = mailbox(2, 6, 6);
  box->setPostponedEndedLevelForCheck(won(12));
  // The kept level is static, so a box of another location can take it. Level 12 belongs to
  // location 2 and is handed to location 3's box unfiltered.
  auto other = mailbox(3, 3, 3);
  auto kept = other->popPostponedEndedLevelForCheck();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->level(), 12);
  // Taking the level clears it for all boxes, including the one that stored it.
  EXPECT_FALSE(box->popPostponedEndedLevelForCheck());
}

}  // namespace
