/*
 * Opens the level start dialog through the dialog manager and checks what it shows, what it
 * reports and how it goes away. Two recording subclasses, one for the friends' top and one for the
 * dialog that creates it, let a test read which level was asked for and whether the slide-in ran.
 * What the dialog shows is taken at opening, so the player's record and the network are set first,
 * while the lives are looked up again when play is pressed. Delayed effects are stepped with
 * run(), so each check depends on the sum of the seconds run since opening.
 */
#include <gtest/gtest.h>

#include "LevelStartFixture.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "inject/reflection/ClassBuilder.h"
#include "pollek/windows/PollekLevelStartDialog.h"
#include "vantrel/analytics/M3AnalyticsEvent.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/windows/FriendsTopPanel.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/windows/LevelStartDialog.h"
#include "vantrel/windows/dialogItems/RequirementCount.h"
#include "vantrel/windows/dialogManager/DialogList.h"

namespace {

using dialogtest::P::BoosterBuyWindowParams;
using vantrel::windows::LevelStartDialog;
using vantrel::windows::dialogManager::DialogList;

// A friends' top that remembers what it was asked.
class RecordingTop : public vantrel::windows::FriendsTopPanel {
 public:
  INJECT_DECLARE();
  using FriendsTopPanel::FriendsTopPanel;
  // Notes the level before handing on to the base, so the list keeps the requests in order,
  // repeats included, and the panel still fills itself as usual.
  void initFriends(int level) override {
    asked.push_back(level);
    FriendsTopPanel::initFriends(level);
  }
  // Counts calls, which lets a test tell a slide-in that came once from one that came twice or not
  // at all.
  void onOpenAnimationCompleted() override {
    ++slidIn;
    FriendsTopPanel::onOpenAnimationCompleted();
  }
  std::vector<int> asked;
  int slidIn = 0;
};

// The JSON and .ctor<int>() describe the same single argument, the panel's kind, so the two have
// to change together.
INJECT_CLASS(RecordingTop, "tests.RecordingTop", "com.tramlo.vantrel.windows.FriendsTopPanel",
             R"({"ctor":[{"type":"int","optional":true}]})")
    .ctor<int>();

// The title's start dialog with a recording top.
class RecordingTopStartDialog : public pollek::windows::PollekLevelStartDialog {
 public:
  INJECT_DECLARE();
  // Hands the dialog its panel and keeps a typed pointer to the same object, so a test reads the
  // counters of the very panel the dialog shows. The kind comes from topKind(), as the dialog's
  // own setting.
  std::shared_ptr<vantrel::windows::FriendsTopPanel> createFriendsTop() override {
    top = std::make_shared<RecordingTop>(topKind());
    return top;
  }
  std::shared_ptr<RecordingTop> top;
};

INJECT_CLASS(RecordingTopStartDialog, "tests.RecordingTopStartDialog", "com.tramlo.pollek.windows.PollekLevelStartDialog",
             "{}")
    .ctor<>();

// Registers the recording dialog after the base SetUp, because the manager it registers with is
// created there.
struct LevelStartDialogTest : dialogtest::LevelStartTest {
  void SetUp() override {
    LevelStartTest::SetUp();
    manager->helper().registerDialog("RecordingTopStart", [] {
      return std::static_pointer_cast<lumen::display::DisplayObject>(std::make_shared<RecordingTopStartDialog>());
    });
  }
  // Returns null when the window in front is not a level start dialog, for example after a failed
  // build, so callers assert on the result before using it. The pointer does not own the dialog.
  LevelStartDialog* open(int level, const char* name = DialogList::GAME_START) {
    manager->createWindow(name, params(level));
    return current<LevelStartDialog>();
  }
  // Counts the star places that have been filled. An empty place has at most one child, so a
  // second child means a star was added; a place that cannot be found counts as not filled.
  int starsShown(LevelStartDialog& dialog) const {
    int shown = 0;
    for (int i = 1; i <= 3; ++i)
      if (auto* star = dialog.getContainer("PopupCanvas.Star_" + std::to_string(i)); star && star->numChildren() > 1) ++shown;
    return shown;
  }
};

// The expected stars and labels follow from the record in LevelStartTest: level 1 has three stars,
// level 2 has two, and 10003 has no entry.
TEST_F(LevelStartDialogTest, FillsItselfFromThePlayersRecordOfTheLevel) {
  struct Case {
    int level;
    bool friends;
    const char* label;
    const char* levelOpen;  // empty: none sent
    bool topAsked;
    int stars;
  };
  const Case cases[] = {
      {2, false, "2", "Interface:MapIcons:LevelOpen:Silver", true, 2},
      {1, false, "1", "Interface:MapIcons:LevelOpen:Gold", true, 3},
      // Never played: the short label of an event level, no event, and the
      // top only when the network knows friends.
      {10003, false, "3", "", false, 0},
      {10003, true, "3", "", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    network->friends = c.friends;
    // Drops the events of the case before, so that a size of 1 below speaks for this opening
    // alone.
    analytics->designs.clear();
    auto* dialog = dynamic_cast<RecordingTopStartDialog*>(open(c.level, "RecordingTopStart"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getAnalyticsKey(), "LevelStart");
    EXPECT_EQ(dialog->levelLabel(), c.label);
    if (*c.levelOpen) {
      ASSERT_EQ(analytics->designs.size(), 1u);
      EXPECT_EQ(analytics->designs[0].event, c.levelOpen);
      EXPECT_EQ(analytics->designs[0].value, 1);
      // For level 2 the area must contain ":Level_002". The fixed two zeros suit the one-digit
      // levels, which are the cases that send the event.
      EXPECT_NE(analytics->designs[0].area.find(":Level_00" + std::to_string(c.level)), std::string::npos);
    } else {
      EXPECT_TRUE(analytics->designs.empty());
    }
    auto* top = dialog->top.get();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(dialog->topPanel(), top);
    EXPECT_EQ(top->parent(), dialog->_containerTopList.get());
    // Comparing the whole list also proves that the level was asked for once: a second request
    // would give two entries.
    EXPECT_EQ(top->asked, c.topAsked ? std::vector<int>{c.level} : std::vector<int>{});
    // Stars one by one at 0.1 s, 0.35 s and 0.6 s; the top slides in after 0.2 s.
    run(0.05);
    EXPECT_EQ(starsShown(*dialog), 0);
    // 0.15 s have now passed: the first star is due, the slide-in is not, so the top is still
    // fully transparent.
    run(0.1);
    EXPECT_EQ(starsShown(*dialog), std::min(c.stars, 1));
    EXPECT_FLOAT_EQ(top->alpha(), 0);
    // At 0.4 s the second star is in and the third is still to come. A level with two stars stays
    // at two from here on.
    run(0.25);
    EXPECT_EQ(starsShown(*dialog), std::min(c.stars, 2));
    // At 0.8 s everything scheduled has run, including the slide-in.
    run(0.4);
    EXPECT_EQ(starsShown(*dialog), c.stars);
    EXPECT_EQ(top->slidIn, 1);
    // The window is closed and given time to leave, so the next case opens into an empty manager.
    manager->closeAll();
    run(0.5);
  }
}

// The moves goal stands between two stones on purpose: red 20, moves 25, blue 15 must give "x20"
// and "x15" side by side, with no gap where the moves were. With moves alone the row stays empty.
TEST_F(LevelStartDialogTest, ShowsEveryGoalButMovesInARowCentredOnItsPlace) {
  using vantrel::windows::dialogItems::RequirementItemWithBack;
  struct Case {
    const char* goals;
    std::vector<std::string> counts;
  };
  const Case cases[] = {
      {R"([{"type":"stone","stone":"red","count":20},{"type":"moves","count":25},{"type":"stone","stone":"blue","count":15}])",
       {"x20", "x15"}},
      {R"([{"type":"moves","count":25}])", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.goals);
    dialogtest::P::Requirements goals;
    const foundation::Value list = dialogtest::json(c.goals);
    for (const auto& goal : list.asArray())
      goals.push_back(std::make_shared<vantrel::game::requirements::LevelRequirement>(goal));
    manager->createWindow(DialogList::GAME_START, params(2, goals));
    auto* dialog = current<LevelStartDialog>();
    ASSERT_NE(dialog, nullptr);
    auto* row = dialog->_containerGoalsItems.get();
    // Has to be an assertion that stops the test, because the loop indexes c.counts by the number
    // of children in the row.
    ASSERT_EQ(row->numChildren(), static_cast<int>(c.counts.size()));
    for (int i = 0; i < row->numChildren(); ++i) {
      auto* item = dynamic_cast<RequirementItemWithBack*>(row->getChildAt(i));
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->getTextField("tfCount")->text(), c.counts[i]);
      if (i > 0) {
        // Neighbours start one item width plus a gap of 10 apart.
        EXPECT_NEAR(item->x() - row->getChildAt(i - 1)->x(), item->width() + 10, 0.01);
      }
    }
    if (row->numChildren() > 0) {
      EXPECT_EQ(dynamic_cast<RequirementItemWithBack*>(row->getChildAt(0))->iconName(), "requirementIconRed");
      // Centred on the container's own place.
      foundation::geom::Rectangle bounds;
      // Measured in the row's own coordinates, so a middle of 0 is the row's origin: a row 100
      // wide has to start at -50.
      row->getBounds(row, bounds);
      EXPECT_NEAR(bounds.x + bounds.width / 2, 0, 0.5);
      EXPECT_NEAR(bounds.y + bounds.height / 2, 0, 0.5);
    }
    manager->closeAll();
    run(0.5);
  }
}

TEST_F(LevelStartDialogTest, PlayStartsTheLevelOnceAndTheDialogSlidesOut) {
  int fps = 0;
  // The press announces the level on the bus; the handler checks that the event carries 2 and
  // counts how often it comes.
  bus->addEventListener("mapFps", foundation::events::EventListener::lambda([&](foundation::events::Event& e) {
                          EXPECT_EQ(static_cast<vantrel::analytics::M3AnalyticsEvent&>(e).data().asInt(), 2);
                          ++fps;
                        }));
  auto* dialog = open(2);
  ASSERT_NE(dialog, nullptr);
  run(0.5);
  // Forgets the event sent on opening, which leaves the button's event as the first and sole
  // entry.
  analytics->designs.clear();
  tap(dialog->_buttonPlay.get());
  EXPECT_EQ(states->requests, std::vector<std::string>{"level_state"});
  ASSERT_EQ(analytics->events(), std::vector<std::string>{"Interface: LevelStart:btnPlay"});
  EXPECT_NE(analytics->designs[0].area.find(":Level_002"), std::string::npos);
  EXPECT_EQ(fps, 1);
  EXPECT_EQ(m3->user()->lastPlayLevel(), 2);
  // A second press before the window has gone does nothing.
  tap(dialog->_buttonPlay.get());
  EXPECT_EQ(states->requests.size(), 1u);
  EXPECT_EQ(analytics->designs.size(), 1u);
  // The dialog leaves over time, so the manager is asked for its front window after the slide-out
  // has had a second.
  run(1);
  EXPECT_EQ(manager->currentWindow(), nullptr);
}

// Pressing play with no lives must leave the start dialog open behind the shop. The press is still
// reported, but no state is requested until a later press finds a life.
TEST_F(LevelStartDialogTest, PlayWithoutLivesOpensTheLivesShopInFrontAndWorksOnceLivesAreBought) {
  standIn(DialogList::SHOP_LIFE);
  user(R"({"lives":{"lives":0},"levels":[{"level":2,"star":2,"completed":1,"scores":500}]})");
  auto* dialog = open(2);
  ASSERT_NE(dialog, nullptr);
  run(0.5);
  analytics->designs.clear();
  tap(dialog->_buttonPlay.get());
  EXPECT_TRUE(analytics->has("Interface: LevelStart:btnPlay"));
  EXPECT_TRUE(states->requests.empty());
  ASSERT_NE(manager->currentWindow(), nullptr);
  EXPECT_EQ(manager->currentWindow()->getName(), "ShopLifeTemplate");
  auto* shopParams = dynamic_cast<dialogtest::P::BuyLifesWindowParams*>(manager->currentWindow()->getQueueNode()->windowParam.get());
  ASSERT_NE(shopParams, nullptr);
  // The shop gets neither a callback nor a window to restore, so buying lives does not start the
  // level by itself: the player returns to this dialog and presses play again.
  EXPECT_FALSE(shopParams->onSuccess);
  EXPECT_EQ(shopParams->restoreItem, nullptr);
  EXPECT_FALSE(dialog->closed());

  // The front window here is the shop, as checked above; closing it brings the same start dialog
  // back.
  manager->currentWindow()->close();
  run(0.5);
  EXPECT_EQ(manager->currentWindow(), dialog);
  user(R"({"lives":{"lives":1}})");
  tap(dialog->_buttonPlay.get());
  EXPECT_EQ(states->requests, std::vector<std::string>{"level_state"});
}

TEST_F(LevelStartDialogTest, CloseButtonAndBackKeyCloseWithoutStartingAndPendingCallsDie) {
  for (const bool backKey : {false, true}) {
    SCOPED_TRACE(backKey);
    auto* dialog = open(1);
    ASSERT_NE(dialog, nullptr);
    // Keeps the dialog alive after the manager has let it go, so that closed() can still be read.
    auto held = dialog->sharedFromThis<LevelStartDialog>();
    run(0.3);
    if (backKey)
      EXPECT_TRUE(manager->onEscapeButtonClicked());
    else
      dialog->onCloseClick(nullptr);
    run(0.8);
    EXPECT_TRUE(held->closed());
    EXPECT_EQ(manager->currentWindow(), nullptr);
    EXPECT_TRUE(states->requests.empty());
  }
  // Disposed before its stars and the slide-in were due: none of them runs.
  auto* dialog = dynamic_cast<RecordingTopStartDialog*>(open(1, "RecordingTopStart"));
  ASSERT_NE(dialog, nullptr);
  auto held = dialog->sharedFromThis<RecordingTopStartDialog>();
  // Held separately from the dialog, so the counter can be read whatever disposing does with the
  // dialog's content.
  auto top = held->top;
  // No frame has run since opening. The 0.8 s that follow go past the last star at 0.6 s, so a
  // call that outlived the dialog would show up as one of level 1's three stars or as a slide-in.
  held->dispose();
  run(0.8);
  EXPECT_EQ(top->slidIn, 0);
  EXPECT_EQ(starsShown(*held), 0);
}

TEST_F(LevelStartDialogTest, ARecordOfAnotherKindIsRefusedAndAMissingStarPlaceIsOnlyLogged) {
  // A record of the wrong type and no record at all must end the same way: no window and two log
  // lines. Both are written as pointers to Object because a braced list in a range-for needs a
  // single type.
  for (auto record : {std::shared_ptr<foundation::Object>(std::make_shared<BoosterBuyWindowParams>("wand")),
                      std::shared_ptr<foundation::Object>()}) {
    const auto mark = logMark();
    manager->createWindow(DialogList::GAME_START_BOSS, record);
    EXPECT_EQ(manager->currentWindow(), nullptr);
    EXPECT_TRUE(logged(mark, "GameStartBossTemplate needs LevelStartWindowParams"));
    EXPECT_TRUE(logged(mark, "Window GameStartBossTemplate failed to build"));
  }
  // Opening a dialog here also shows that the manager still works after two builds that failed.
  auto* dialog = open(2);
  ASSERT_NE(dialog, nullptr);
  const auto mark = logMark();
  // The template has places for stars 1 to 3, so 4 reaches the branch that logs and carries on.
  dialog->addStar(4);
  EXPECT_TRUE(logged(mark, "Can't find container 'Star_4'"));
}

// The three names open the same dialog class with the same analytics key; the kind of top is what
// differs between them.
TEST_F(LevelStartDialogTest, TheTitlesThreeStartDialogsCarryTheirKindOfTop) {
  const std::pair<const char*, int> cases[] = {{DialogList::GAME_START, vantrel::windows::FriendsTopPanel::TYPE_DEFAULT},
                                               {DialogList::GAME_START_HARD, vantrel::windows::FriendsTopPanel::TYPE_HARD},
                                               {DialogList::GAME_START_BOSS, vantrel::windows::FriendsTopPanel::TYPE_BOSS}};
  for (const auto& [name, kind] : cases) {
    SCOPED_TRACE(name);
    manager->createWindow(name, params(2));
    auto* dialog = current<pollek::windows::PollekLevelStartDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getName(), name);
    EXPECT_EQ(dialog->getAnalyticsKey(), "LevelStart");
    ASSERT_NE(dialog->topPanel(), nullptr);
    EXPECT_EQ(dialog->topKind(), kind);
    manager->closeAll();
    run(0.5);
  }
}

}  // namespace
