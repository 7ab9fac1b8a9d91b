// Friends and the player on the demo map: one friend frame per level point
// from the friends' top list, the player's frame and its walk, the
// send-life button through taps on the display list, and bad frame types.
#include <gtest/gtest.h>

#include <functional>

#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "pollek/map/MapAvatarsFixture.h"
#include "vantrel/social/SocialEvent.h"
#include "vantrel/ui/map/AvatarLoader.h"

namespace maptest {
namespace {

using vantrel::ui::map::AvatarHolder;
using vantrel::ui::map::AvatarsLayer;

// Both helpers ask the layer anew on each call, so they see the frames as they are at that moment,
// also after a test has put a new map in place of the old one.
struct MapAvatarsTest : MapAvatars {
  // Ids of the frames in the layer, bottom first.
  std::vector<std::string> frameIds() {
    std::vector<std::string> ids;
    // Ids come in child order, bottom first. Children that are not frames fail the cast and are
    // left out, so a position in the result need not be a child index.
    for (int i = 0; i < layer().numChildren(); ++i)
      if (auto* holder = dynamic_cast<AvatarHolder*>(layer().getChildAt(i))) ids.push_back(holder->id());
    return ids;
  }
  void expectAt(const std::string& id, int level) {
    // A missing frame fails here and leaves the helper before the null pointer is read. ASSERT
    // returns only from this function, so the calling test goes on with its next check.
    auto* holder = frame(id);
    ASSERT_TRUE(holder) << id;
    const auto point = pointOf(level);
    EXPECT_FLOAT_EQ(holder->x(), point.x) << id << " at " << level;
    EXPECT_FLOAT_EQ(holder->y(), point.y) << id << " at " << level;
  }
};

TEST_F(MapAvatarsTest, EachLevelPointShowsTheFirstFriendOfTheTopListThatReachedIt) {
  played();
  // In the top list's order: two on level 3, one beyond the group, one on 6.
  top(vantrel::leaderboard::GameTopHelper::FriendList{friendAt("anna", 3), friendAt("boris", 3), friendAt("far", 10),
                                                      friendAt("vera", 6), friendAt("zero", 0)});
  // The top list has to be in place before the visit, because the friends' frames are built from
  // it then. A later change shows only after a sync event, as further down.
  visit();
  // Both frames are dereferenced below, so the test stops here if one is missing.
  ASSERT_TRUE(frame("anna") && frame("vera"));
  EXPECT_FALSE(frame("boris")) << "level 3 is taken by the first of the list";
  EXPECT_FALSE(frame("far")) << "outside the group's levels";
  EXPECT_FALSE(frame("zero"));
  expectAt("anna", 3);
  expectAt("vera", 6);
  // Only friends are listed, in the top list's order; "me" has a frame in the layer but no entry
  // here. The live list is the same because both friends are offered the button.
  EXPECT_EQ(layer().listIdFriends(), (std::vector<std::string>{"anna", "vera"}));
  EXPECT_EQ(layer().listLive(), layer().listIdFriends());
  EXPECT_EQ(map->currentlyShownPlayersAvatars().size(), 2u);
  // Friends' frames are type 3 with the button; the player's keeps the map's type.
  EXPECT_TRUE(dynamic_cast<vantrel::ui::map::AvatarHolderF*>(frame("anna")));
  EXPECT_TRUE(frame("anna")->canSendLife());
  EXPECT_TRUE(dynamic_cast<vantrel::ui::map::AvatarHolderH*>(frame("me")));
  // Frames were added as anna, vera, me, each one under those before it, so reading from the
  // bottom gives the reverse order.
  EXPECT_EQ(frameIds(), (std::vector<std::string>{"me", "vera", "anna"})) << "later frames go beneath";
  // The picture fills the template's box; no photo loads here, so the built-in one shows.
  auto* picture = frame("anna")->avatar();
  ASSERT_TRUE(picture);
  EXPECT_FLOAT_EQ(frame("anna")->pictureWidth(), 48);
  EXPECT_EQ(picture->shown(), vantrel::ui::map::AvatarLoader::ICON_NO_CONNECTION);
  ASSERT_TRUE(picture->picture());
  EXPECT_FLOAT_EQ(picture->picture()->width(), 48);

  // A sync rebuilds from the new list; the player's frame stays.
  map->active(true);
  // Boris lost level 3 to anna before. Alone on level 4 he shows both halves of a rebuild: the old
  // frames go and a new one comes.
  top(vantrel::leaderboard::GameTopHelper::FriendList{friendAt("boris", 4)});
  foundation::events::Event sync(vantrel::social::SocialEvent::UPDATE_AVATARS);
  network->socialEvents()->dispatchEvent(sync);
  EXPECT_EQ(layer().listIdFriends(), std::vector<std::string>{"boris"});
  EXPECT_FALSE(frame("anna"));
  ASSERT_TRUE(frame("me"));
  expectAt("boris", 4);
  // ... but not while the map is not the active state.
  map->active(false);
  // Anna on level 5 would replace boris if the sync were acted on, so an unchanged list shows that
  // the event was ignored.
  top(vantrel::leaderboard::GameTopHelper::FriendList{friendAt("anna", 5)});
  network->socialEvents()->dispatchEvent(sync);
  EXPECT_EQ(layer().listIdFriends(), std::vector<std::string>{"boris"});
}

TEST_F(MapAvatarsTest, WithoutATopListThereAreNoFriendsFramesAndThePlayersStays) {
  played();
  // No list at all, which is a different input from a list without entries. The player's frame
  // must not depend on it.
  top(std::nullopt);
  visit();
  EXPECT_TRUE(layer().listIdFriends().empty());
  EXPECT_EQ(frameIds(), std::vector<std::string>{"me"});
  expectAt("me", 3);
}

TEST_F(MapAvatarsTest, ThePlayersFrameStandsAtTheCurrentLevelAndWalksAfterAWin) {
  const Value won3 = Value::array({level(1, 3), level(2, 1), level(3, 2), level(4, 0, false)});
  Value allWon = Value::array({});
  for (int n = 1; n <= 8; ++n) allWon.asArray().push_back(level(n, 2));
  // standsAt is compared only when ended is 0. After a win the walk is already under way at that
  // check, so only the frame's presence is tested there, and its place is tested through after.
  struct Case {
    const char* what;
    Value levels;
    int ended;           // the level just won, 0 for none
    bool lastOfTheGame;  // location 1 is the last that exists
    int standsAt;        // 0: no frame
    int currentLevel;
    int after;           // where it stands once the playback is over
  };
  const std::vector<Case> cases = {
      {"a visit without a result", won3, 0, false, 4, 4, 4},
      {"just won level 3: from 3 to 4", won3, 3, false, 3, 4, 4},
      {"the location is complete: the player has moved on", allWon, 0, false, 0, 0, 0},
      {"the last level of the game is shown though complete", allWon, 0, true, 8, 8, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Location 2 does not exist here, so levels 1 to 8 end the game. With the same won levels as
    // the case before, the frame must now stay on level 8 instead of being absent.
    if (c.lastOfTheGame)
      vantrel::location::LocationManager::parseLocations(Value::array({
          Value::map({{"location", Value(1)}, {"levelBegin", Value(1)}, {"levelEnd", Value(8)}, {"exist", Value(true)}}),
          Value::map({{"location", Value(2)}, {"levelBegin", Value(9)}, {"levelEnd", Value(12)}, {"exist", Value(false)}}),
      }));
    // The player comes first: the level records put into the result below are looked up in this
    // player.
    livingPlayer(c.levels);
    auto& r = repository->levelResult();
    r.clean();
    if (c.ended) {
      // A win is made of the result, the level that ended and the level it opened. For ended 3
      // these are the records of levels 3 and 4.
      r.result(std::string(vantrel::domain::LevelResultDO::WIN_RESULT));
      r.endedLevel(repository->user()->findLevel(c.ended));
      r.openedLevel(repository->user()->findLevel(c.ended + 1));
    }
    visit();
    // After a win the title's map shows the player's frame once the won
    // stars have popped in at the level (two stars: 2 s).
    if (c.ended) run(2.1f);
    // The current level is already the goal of the walk while the frame is still on its way: after
    // winning level 3 it reads 4 here.
    EXPECT_EQ(map->currentAvatarLevel(), c.currentLevel);
    // After a win the walk from the won level starts with the frame itself.
    if (c.ended)
      EXPECT_TRUE(frame("me"));
    else if (c.standsAt)
      expectAt("me", c.standsAt);
    else
      EXPECT_FALSE(frame("me"));
    // Five seconds are enough for the walk to end, so the frame can be compared with a fixed point
    // again.
    run(5);
    if (c.after) {
      expectAt("me", c.after);
      // The point is asked for again after the resize, so the frame has to stand where its level
      // point is in the new layout, not just keep its old coordinates.
      map->resize();
      expectAt("me", c.after);
    }
    // The map is unlocked, stopped and released, in that order, before the next case builds its
    // own. Otherwise a case would start with the frames and the walk of the one before.
    map->unlockStateAssets();
    map->stop();
    map.reset();
    r.clean();
    // The test framework runs SetUp once for the whole test, not for each row of the table, so the
    // scene is set up by hand for the next case.
    MapScene::SetUp();
  }
}

// Taps on a friend's send-life button, as the window's pointer gives them.
struct SendLifeTest : MapAvatarsTest {
  // The player and the top list are made before the visit, so anna and vera have their frames when
  // the listeners are added to them.
  void SetUp() override {
    MapAvatarsTest::SetUp();
    played();
    top(vantrel::leaderboard::GameTopHelper::FriendList{friendAt("anna", 3), friendAt("vera", 4)});
    visit();
    run(0.5f);
    // Every touch end the frames are given, for delivering one again.
    for (const char* id : {"anna", "vera"})
      frame(id)->addEventListener(lumen::events::TouchEvent::TOUCH,
                                  lumen::events::EventListener::lambda([this](lumen::events::Event* e) {
                                    // The cast holds because the listener is registered for TOUCH
                                    // events only.
                                    auto& touch = static_cast<lumen::events::TouchEvent&>(*e);
                                    // The current target is the frame that the listener hangs on,
                                    // while the tap itself lands on the button inside it. A clone
                                    // is stored, so the entry keeps the state the touch had when
                                    // it ended.
                                    for (auto* t : touch.getTouches(e->currentTarget(), lumen::events::TouchPhase::ENDED))
                                      ends.push_back(t->clone());
                                  }));
  }
  void tapButton(const std::string& id) { tap(buttonCentre(id)); }
  // Counts the requests still waiting for an answer, not all that were ever made: an answered one
  // leaves the list.
  std::size_t requests() const { return network->open.size(); }
  // In order of arrival, so back() is the latest touch end. Empty until a frame has been tapped.
  std::vector<std::shared_ptr<lumen::events::Touch>> ends;
};

TEST_F(SendLifeTest, ATapSendsOneRequestAndOnSuccessTheLifeOnceAndHidesTheButton) {
  // A button outside the stage could not be hit by the pointer, and the checks below would then
  // fail for a reason that has nothing to do with sending. Hence the asserts on its place first.
  const auto centre = buttonCentre("anna");
  ASSERT_GT(centre.x, 0);
  ASSERT_LT(centre.y, repository->stageHeight()) << "the frame is in view";
  tapButton("anna");
  ASSERT_EQ(requests(), 1u);
  // This refers to the open request itself, so it is read before the answer takes that request out
  // of the list.
  const auto& sent = *network->open.front().request;
  EXPECT_EQ(sent.to, std::vector<std::string>{"anna"});
  EXPECT_EQ(sent.key, "lifeSendMap");
  EXPECT_EQ(sent.reference, "send");
  // The click is recorded as soon as the request is made; the outcome follows as a second event
  // after the answer.
  EXPECT_EQ(analytics.events(), std::vector<std::string>{AvatarsLayer::LIFE_CLICK});
  EXPECT_TRUE(dialogs->requests.empty()) << "a tap on a frame opens no level";

  // The life depends on this answer: a cancelled request sends none, as the next test shows.
  network->answer(vantrel::social::SocialResult::SUCCESS);
  ASSERT_EQ(gifts->sent.size(), 1u);
  EXPECT_EQ(gifts->sent[0].to, std::vector<std::string>{"anna"});
  EXPECT_EQ(gifts->sent[0].gift, "Life");
  EXPECT_EQ(gifts->sent[0].count, 1);
  EXPECT_FALSE(frame("anna")->canSendLife());
  EXPECT_EQ(analytics.events(), (std::vector<std::string>{AvatarsLayer::LIFE_CLICK, AvatarsLayer::LIFE_SUCCESS}));

  // The first request was answered and is no longer open, so a count of 0 means that this second
  // tap made none.
  tapButton("anna");
  EXPECT_EQ(requests(), 0u) << "the button has gone";
  EXPECT_EQ(gifts->sent.size(), 1u);
}

TEST_F(SendLifeTest, AFailedRequestKeepsTheButtonForAnotherTry) {
  tapButton("vera");
  // A cancelled request is reported as a failure and leaves the button usable. The second tap then
  // gives a count of 1, not 2, because the answered request is gone from the list.
  network->answer(vantrel::social::SocialResult::CANCEL);
  EXPECT_TRUE(gifts->sent.empty());
  EXPECT_TRUE(frame("vera")->canSendLife());
  EXPECT_EQ(analytics.events(), (std::vector<std::string>{AvatarsLayer::LIFE_CLICK, AvatarsLayer::LIFE_FAIL}));
  tapButton("vera");
  EXPECT_EQ(requests(), 1u);
}

TEST_F(SendLifeTest, OnlyATapThatBeganOnTheFrameAndDidNotDragSends) {
  // The touches are given the fixture as an argument. The expected number is what is open after
  // them, with the list emptied before each case.
  struct Case {
    const char* what;
    std::function<void(SendLifeTest&)> touch;
    std::size_t requests;
  };
  const std::vector<Case> cases = {
      {"the same touch end delivered twice",
       [](SendLifeTest& t) {
         t.tapButton("anna");
         // back() on an empty vector is undefined, so the step ends here if the tap gave no touch
         // end. The assert leaves only this lambda.
         ASSERT_FALSE(t.ends.empty());
         // The stored touch goes into a new event that is dispatched straight to the frame, past
         // the pointer. The tap has already made its request, so a total of 1 means the repeat was
         // recognised.
         lumen::events::TouchEvent again(lumen::events::TouchEvent::TOUCH, {t.ends.back()});
         t.frame("anna")->dispatchEvent(&again);
       },
       1},
      {"a touch that began on another frame",
       [](SendLifeTest& t) {
         // The press lands on vera's button and the release 1000 to the right of it, so her frame
         // has no completed tap either and the total stays 0.
         const auto from = t.buttonCentre("vera");
         t.scene.engine.pointerDown(from.x, from.y);
         t.scene.frame();
         t.scene.engine.pointerUp(from.x + 1000, from.y);
         t.scene.frame();
         // The end of a touch whose beginning the frame never saw.
         auto end = std::make_shared<lumen::events::Touch>(7);
         // This touch goes from nothing straight to ENDED. Its timestamp of 1e9 is far from those
         // of the simulated pointer, so it cannot pass for one of the touches made above.
         end->phase(lumen::events::TouchPhase::ENDED);
         end->target(t.frame("anna"));
         end->timestamp(1e9);
         lumen::events::TouchEvent ended(lumen::events::TouchEvent::TOUCH, {end});
         t.frame("anna")->dispatchEvent(&ended);
       },
       0},
      {"a drag of the map that ends on the button",
       [](SendLifeTest& t) {
         const auto at = t.buttonCentre("anna");
         t.scene.engine.pointerDown(at.x, at.y);
         t.scene.frame();
         // Six steps of 20 take the pointer 120 up, and the loop below brings it back down to the
         // start. Press and release are at the same point, so only the path between them tells a
         // drag from a tap.
         for (int i = 1; i <= 6; ++i) {
           t.scene.engine.pointerMove(at.x, at.y - 20 * i);
           t.scene.frame();
         }
         for (int i = 5; i >= 0; --i) {
           t.scene.engine.pointerMove(at.x, at.y - 20 * i);
           t.scene.frame();
         }
         t.scene.engine.pointerUp(at.x, at.y);
         t.scene.frame();
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first case leaves its request unanswered. Without this it would be counted again in the
    // cases that expect 0.
    network->open.clear();
    c.touch(*this);
    EXPECT_EQ(requests(), c.requests);
    run(1);
  }
}

TEST_F(SendLifeTest, OfflineTheConnectDialogOpensAndNothingIsSent) {
  // offline() returns a reference to the switch itself, so this assignment changes what the tap
  // finds.
  vantrel::services::ConnectDialog::offline() = true;
  tapButton("anna");
  EXPECT_EQ(vantrel::services::ConnectDialog::offlineShown(), 1);
  EXPECT_EQ(requests(), 0u);
  // Not even the click is recorded, so the connection is checked before the event and the request
  // are made.
  EXPECT_TRUE(analytics.events().empty());
  EXPECT_TRUE(frame("anna")->canSendLife());
}

TEST_F(SendLifeTest, AnAnswerAfterTheMapHasGoneReachesNobody) {
  tapButton("anna");
  ASSERT_EQ(requests(), 1u);
  // The request is still open while the map is stopped and released. Its answer then has to find
  // no receiver; one that still used the map would reach an object that is gone.
  map->unlockStateAssets();
  map->stop();
  map.reset();
  network->answer(vantrel::social::SocialResult::SUCCESS);
  EXPECT_TRUE(gifts->sent.empty());
  EXPECT_EQ(analytics.events(), std::vector<std::string>{AvatarsLayer::LIFE_CLICK});
}

TEST_F(MapAvatarsTest, FramesByIdTypeAndLoginWithBadTypesRefusedBeforeAnythingIsShown) {
  played();
  top(std::nullopt);
  visit();
  auto& avatars = layer();
  // The child count from before the bad calls shows whether a refused frame was left half added.
  const std::size_t before = avatars.numChildren();
  // One value above the range and one below it. Type 0 is not among them, because it asks for the
  // default.
  for (int type : {4, -1}) {
    try {
      avatars.addAvatar("bad", "https://photos.example/bad.png", true, true, type);
      ADD_FAILURE() << "type " << type << " accepted";
    } catch (const foundation::errors::Error& e) {
      EXPECT_EQ(std::string(e.what()), "Unknown avatar holder Type [" + std::to_string(type) + "] must be 1, 2 or 3");
    }
    EXPECT_EQ(avatars.numChildren(), before);
    EXPECT_FALSE(avatars.getAvatar("bad"));
    EXPECT_TRUE(avatars.listIdFriends().empty());
  }

  // Type 0 or none: the map's default; a bonus map's default is vertical.
  EXPECT_TRUE(dynamic_cast<vantrel::ui::map::AvatarHolderH*>(avatars.addAvatar("f0", "", true, false, 0)));
  // The default is looked up when a frame is added without a type, so the switch shows in f1,
  // which is added after it.
  avatars.setAvatarType(true);
  EXPECT_TRUE(dynamic_cast<vantrel::ui::map::AvatarHolderV*>(avatars.addAvatar("f1", "", true, false)));
  EXPECT_FALSE(avatars.getAvatar("f1")->canSendLife()) << "no life offered: no button";
  EXPECT_EQ(avatars.listIdFriends(), (std::vector<std::string>{"f0", "f1"}));
  // Both friends are in the friends' list, but neither was offered a life, and the live list holds
  // only those who were.
  EXPECT_TRUE(avatars.listLive().empty());

  // An id already shown keeps its frame and type; only the picture changes.
  auto* anna = avatars.addAvatar("anna", "https://photos.example/a.png", true, true, 3);
  // The second call asks for type 2 and no life, yet the same frame comes back with its button.
  // Those arguments count only when a frame is created.
  EXPECT_EQ(avatars.addAvatar("anna", "https://photos.example/b.gif", true, false, 2), anna);
  EXPECT_EQ(anna->url(), "https://photos.example/b.gif");
  EXPECT_EQ(anna->avatar()->url(), "defaultAvatar.jpg") << "a gif shows the network's default avatar";
  EXPECT_TRUE(anna->canSendLife());

  // The frame made before a login serves the logged-in player.
  avatars.removeAvatar("me");
  auto* admin = avatars.addAvatar(AvatarsLayer::ADMIN_ID, "");
  EXPECT_EQ(avatars.addAvatar("me", me->photo), admin);
  // The frame stays filed under ADMIN_ID although its own id is now "me". A lookup by the player's
  // id therefore finds nothing, and later lookups have to use ADMIN_ID.
  EXPECT_FALSE(avatars.getAvatar("me"));
  EXPECT_EQ(admin->id(), "me");

  // A login changes the player's photo; friends' frames do not follow.
  me->photo = "https://photos.example/me-new.png";
  // The new photo must be set before this call, because the login is the moment at which the frame
  // takes it.
  network->setLoggedIn(true);
  EXPECT_EQ(admin->url(), me->photo);
  EXPECT_EQ(anna->url(), "https://photos.example/b.gif");

  // Clearing the friends leaves the player's frame.
  avatars.clearFriends();
  EXPECT_TRUE(avatars.listIdFriends().empty());
  EXPECT_FALSE(avatars.getAvatar("anna"));
  EXPECT_EQ(avatars.getAvatar(AvatarsLayer::ADMIN_ID), admin);
  // Removing an id that has no frame must do nothing; an exception here would fail the test.
  avatars.removeAvatar("nobody");
}

TEST_F(MapAvatarsTest, AMoveWithoutDurationPlacesTheFrameAtOnceAndAStoppedMoveCallsNothing) {
  played();
  top(std::nullopt);
  visit();
  run(0.5f);
  auto* holder = frame("me");
  ASSERT_TRUE(holder);
  int calls = 0;
  Value heard;
  // With duration 0 the callback runs inside the call, before any time passes, and is given the
  // last argument, 7. The half second below would bring out a second call from the clock.
  holder->moveTo(10, 20, 0, [&](const Value& v) { ++calls, heard = v; }, Value(7));
  EXPECT_FLOAT_EQ(holder->x(), 10);
  EXPECT_FLOAT_EQ(holder->y(), 20);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(heard.asInt(), 7);
  run(0.5f);
  EXPECT_EQ(calls, 1) << "once";
  // This move covers 100 in one second. Halfway through, only the bounds 10 and 110 are checked,
  // so the test does not depend on how the speed is spread.
  holder->moveTo(110, 20, 1, [&](const Value&) { ++calls; });
  run(0.5f);
  EXPECT_GT(holder->x(), 10);
  EXPECT_LT(holder->x(), 110);
  // Stopping leaves the frame where it is: it does not jump to 110 and the callback is not run.
  // The second that follows is longer than the half second the move had left.
  holder->removeTween();
  const float stopped = holder->x();
  run(1);
  EXPECT_FLOAT_EQ(holder->x(), stopped);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace maptest
