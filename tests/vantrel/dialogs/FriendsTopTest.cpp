/*
 * Checks the friends' ranking panel as a player would see it, against a simulated social network
 * and scripted server replies. State has to be in place before the step that reads it: friends
 * before initFriends, login before the buttons are decided, scores before the reply is delivered.
 * The describe helpers flatten the visible entries into one string, so a wrong order, medal or
 * button shows up as a text difference. Taps go to the real buttons, and their effect is read back
 * from the recorded requests, server calls and analytics.
 */
#include <gtest/gtest.h>

#include "SocialFixture.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "display/tween/RepeatTween.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/gifts/GiftHelper.h"
#include "vantrel/leaderboard/FriendTopData.h"
#include "vantrel/ui/constructor/TemplateData.h"
#include "vantrel/ui/constructor/elements/UIButton.h"
#include "vantrel/ui/constructor/elements/UIFBConnectButton.h"
#include "vantrel/ui/constructor/elements/UISecurityButton.h"
#include "vantrel/ui/map/AvatarLoader.h"
#include "vantrel/windows/FriendTopItem.h"
#include "vantrel/windows/FriendsTopPanel.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace {

using dialogtest::Friend;
using dialogtest::SocialNetworkSimulator;
using vantrel::windows::FriendsTopPanel;
using vantrel::windows::FriendTopItem;
using Answer = SocialNetworkSimulator::Answer;

// A null pointer counts as not shown, so an element that a layout leaves out reads the same as a
// hidden one.
bool shown(const std::shared_ptr<lumen::display::DisplayObject>& object) { return object && object->visible(); }

// One entry as the player sees it: name, score caption, medal ("#1") or
// place ("@4"), "me" on the own entry, "+" while the lives button shows.
std::string describe(const FriendTopItem& item) {
  // "?" marks a text field that is absent, which keeps it apart from a field whose text is empty.
  std::string out = item._tfPlayerName ? item._tfPlayerName->text() : "?";
  out += " " + (item._tfScore ? item._tfScore->text() : std::string("?"));
  // The medals are tested independently, not as alternatives: an entry that wrongly showed two
  // would read "#1 #2" and fail the comparison.
  if (shown(item._place1)) out += " #1";
  if (shown(item._place2)) out += " #2";
  if (shown(item._place3)) out += " #3";
  if (shown(item._placeDefault)) out += " @" + item._tfPlace->text();
  // Selection and frames must agree. An entry with the selection on but the friend frame still
  // showing gets no "me".
  if (shown(item._mePlayerSelection) && shown(item._playerFrame) && !shown(item._friendFrame)) out += " me";
  if (shown(item._livesButton)) out += " +";
  return out;
}

// Entries are joined in panel order, as in "PAL A 10 #1 + | MIA 0 #2 me"; a panel without entries
// gives an empty string.
std::string describe(const FriendsTopPanel& panel) {
  std::string out;
  for (const auto& item : panel.friends()) out += (out.empty() ? "" : " | ") + describe(*item);
  return out;
}

struct FriendsTopTest : dialogtest::SocialTest {
  // The local "made" hides the fixture's list of the same name, so the panel is not registered
  // here: each caller has to push it into the list itself to have it disposed in TearDown. The bus
  // is handed over as a plain pointer, which the panel must not use after the fixture is gone.
  std::shared_ptr<FriendsTopPanel> panel(int kind = FriendsTopPanel::TYPE_DEFAULT) {
    auto made = std::make_shared<FriendsTopPanel>(kind);
    made->_ed = bus.get();
    scene.root->addChild(made);
    return made;
  }
  // Panels are disposed while the bus and the scene still exist; the base TearDown comes last for
  // that reason. A test may have disposed its panel already, so dispose has to bear a second call.
  void TearDown() override {
    for (auto& made : made) made->dispose();
    made.clear();
    dialogtest::SocialTest::TearDown();
  }
  std::vector<std::shared_ptr<FriendsTopPanel>> made;
};

// "player" false runs the case without a social user; "shown" is the text expected from describe.
struct RankingCase {
  const char* name;
  bool player;
  std::vector<Friend> friends;
  std::vector<std::pair<std::string, int>> scores;
  const char* shown;
};

TEST_F(FriendsTopTest, ShowsUpToSixEntriesRankedWithTheirPlacesTheOwnEntryAndFriendsWhoDoNotPlay) {
  std::vector<Friend> ten;
  std::vector<std::pair<std::string, int>> tenScores;
  for (char c = 'a'; c <= 'j'; ++c) {
    ten.push_back(pal(std::string(1, c)));
    // Scores rise by 100 per letter, from 100 for "a" to 1000 for "j". The player's 750 falls
    // between "g" with 700 and "h" with 800, so three friends rank above and the player comes
    // fourth.
    tenScores.push_back({std::string(1, c), 100 * (c - 'a' + 1)});
  }
  tenScores.push_back({"me", 750});
  // A player without a score still ranks, with 0. Friends who do not play get the "Invite" caption
  // in place of a score, and neither a place nor a lives button.
  const RankingCase cases[] = {
      {"no player, no friends", false, {}, {}, ""},
      {"the player alone", true, {pal("x", false)}, {}, "MIA 0 #1 me | PAL X Invite"},
      {"ten who play: the best six, the player among them", true, ten, tenScores,
       "PAL J 1000 #1 + | PAL I 900 #2 + | PAL H 800 #3 + | MIA 750 @4 me | PAL G 700 @5 + | PAL F 600 @6 +"},
      {"friends who do not play come last, without score or button", true,
       {pal("a"), pal("x", false), pal("b"), pal("y", false)},
       {{"a", 300}, {"b", 50}, {"me", 120}},
       "PAL A 300 #1 + | MIA 120 #2 me | PAL B 50 #3 + | PAL X Invite | PAL Y Invite"},
  };
  int level = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SocialNetworkSimulator::instance().setFriends(c.friends);
    // Without a social user there is no own entry, so the first case expects an empty panel.
    repository->setSocialUser(c.player ? social->player() : nullptr);
    scores(c.scores);
    auto top = panel();
    made.push_back(top);
    // Each on its own level: a level's top is reused.
    top->initFriends(++level);
    EXPECT_EQ(describe(*top), c.shown);
    ASSERT_NE(top->topList(), nullptr);
    for (const auto& item : top->friends()) {
      ASSERT_NE(item->avatar(), nullptr);
      EXPECT_EQ(item->avatar()->url(), photo(item->socialId()));
      // The pulse has to exist exactly when the button shows: an animation on a hidden button
      // fails here just as a still button does.
      EXPECT_EQ(item->pulse() != nullptr, shown(item->_livesButton)) << "a shown lives button pulses";
    }
  }
  // An id that is neither a friend nor the player leaves its entry as laid out.
  SocialNetworkSimulator::instance().setFriends({pal("a")});
  // The stranger's 20 beats the 10 of "a", so the unknown id takes the first slot and still uses
  // up a place: "a" comes second with #2. Its entry reads " Invite" because the name is empty and
  // the caption is the one from the layout. The player is still there because the last case above
  // set a social user.
  scores({{"a", 10}, {"stranger", 20}});
  auto top = panel();
  made.push_back(top);
  top->initFriends(++level);
  EXPECT_EQ(describe(*top), " Invite | PAL A 10 #2 + | MIA 0 #3 me");
}

TEST_F(FriendsTopTest, ALifeGoesOutOnlyWhenTheFriendAcceptsAndALateAnswerReachesNoDisposedEntry) {
  SocialNetworkSimulator::instance().setFriends({pal("a")});
  scores({{"a", 300}, {"me", 100}});
  // "calls" is the joined text of the server calls a tap may cause, empty for none; "buttonAfter"
  // tells whether the lives button is still there afterwards.
  struct Case {
    const char* name;
    Answer answer;
    bool giftOk;
    const char* calls;
    bool buttonAfter;
    bool success;
  } cases[] = {
      {"accepted", Answer::Accept, true, "mail.sendGift friend=a gift=Life count=1", false, true},
      {"refused", Answer::Refuse, true, "", true, false},
      {"accepted, the server refuses the gift", Answer::Accept, false, "mail.sendGift friend=a gift=Life count=1", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SocialNetworkSimulator::instance().answerRequests(c.answer);
    // Both replies are well-formed maps; the key "error" in place of "response" is what makes the
    // gift fail.
    giftReply = c.giftOk ? foundation::Value::map({{"response", foundation::Value::map()}})
                         : foundation::Value::map({{"error", foundation::Value::map({{"code", 5}})}});
    auto top = panel();
    made.push_back(top);
    top->initFriends(3);
    // Cleared after the top is filled, so that what is compared below comes from the tap alone.
    calls.clear();
    analytics.designs.clear();
    // With 300 against the player's 100 the friend is the first entry, the one that has a lives
    // button.
    auto friendEntry = top->friends().front();
    tap(friendEntry->_livesButton.get());
    // Requests pile up over the cases, so the newest one belongs to this tap.
    const auto& sent = SocialNetworkSimulator::instance().requests().back();
    EXPECT_EQ(sent.to, std::vector<std::string>{"a"});
    EXPECT_EQ(sent.key, "lifeSend");
    EXPECT_EQ(sent.reference, "send");
    // The calls are joined without a separator; a gift sent twice would double the text and fail.
    std::string made;
    for (const auto& call : calls) made += call;
    EXPECT_EQ(made, c.calls);
    EXPECT_EQ(shown(friendEntry->_livesButton), c.buttonAfter);
    EXPECT_EQ(friendEntry->pulse() != nullptr, c.buttonAfter) << "the button keeps pulsing while it shows";
    EXPECT_TRUE(analytics.has("Interface: :ButtonLifesIcon"));
    // "Shown" follows the friend's acceptance even if the server then refuses the gift, while
    // "Success" needs both.
    EXPECT_EQ(analytics.has("Viral:EnergySendFriend:Shown"), c.answer == Answer::Accept);
    EXPECT_EQ(analytics.has("Viral:EnergySendFriend:Success"), c.success);
    // Whatever the outcome, neither a request nor a gift may stay behind in the helper, or it
    // would leak into the next case.
    EXPECT_TRUE(repository->giftHelper()->requests().empty());
    EXPECT_TRUE(repository->giftHelper()->gifts().empty());
  }

  // No answer yet: the entry goes with a refill, then the network says yes.
  SocialNetworkSimulator::instance().answerRequests(Answer::Hold);
  auto top = panel();
  made.push_back(top);
  top->initFriends(3);
  tap(top->friends().front()->_livesButton.get());
  ASSERT_EQ(repository->giftHelper()->requests().size(), 1u);
  // Filling the panel again, even for the same level, disposes the old entries while the request
  // is still open.
  top->initFriends(3);
  EXPECT_FALSE(repository->giftHelper()->requests().front()->callback) << "the disposed entry let go of its request";
  calls.clear();
  // The network's yes still finds the request and removes it, but with its callback gone no gift
  // is sent to the server.
  EXPECT_TRUE(SocialNetworkSimulator::instance().answerHeld(true));
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(repository->giftHelper()->requests().empty());
}

TEST_F(FriendsTopTest, ALayoutWithoutAnEntrysContainerLogsItAndShowsTheOthers) {
  SocialNetworkSimulator::instance().setFriends({pal("a"), pal("b"), pal("c")});
  scores({{"a", 3}, {"b", 2}, {"c", 1}});
  // Slots are found by instance name, so this layout offers places for the first two entries only.
  library({{"twoSlots.json", R"({"width":220,"height":300,"layers":[
    {"type":"sprite","instanceName":"ContainerItem_1","layers":[]},
    {"type":"sprite","instanceName":"ContainerItem_2","y":90,"layers":[]}]})"}});
  // The panel rebuilt over a layout with only two entry slots.
  auto top = panel();
  made.push_back(top);
  // The layout built at construction is cleaned away first; otherwise its slots could still be
  // found.
  top->clean();
  ASSERT_TRUE(top->buildOrUpdateUI(data("twoSlots.json")));
  // The mark is taken just before the fill, so an older log line cannot satisfy the check.
  const auto mark = logMark();
  top->initFriends(1);
  EXPECT_TRUE(logged(mark, "Can't find container 'ContainerItem_3'"));
  // Three friends and the player make four entries. All are created, but the third and fourth have
  // no container and so stay without a parent.
  ASSERT_EQ(top->friends().size(), 4u);
  EXPECT_NE(top->friends()[1]->parent(), nullptr);
  EXPECT_EQ(top->friends()[2]->parent(), nullptr);
  EXPECT_EQ(top->friends()[3]->parent(), nullptr);
}

TEST_F(FriendsTopTest, TheConnectButtonShowsOnMobileWithoutLoginAndALoginThroughItAsksForTheTopAgain) {
  SocialNetworkSimulator::instance().setFriends({pal("a")});
  scores({{"a", 30}});
  struct Case {
    const char* name;
    const char* appType;
    bool loggedIn;
    const char* shown;
  } cases[] = {
      {"mobile, logged out", "mobile", false, "connect caption"},
      {"mobile, logged in", "mobile", true, "invite top"},
      {"canvas, logged out", "canvas", false, "invite top"},
  };
  // Lists the visible parts in a fixed order. Each adds a leading space, which substr(1) drops;
  // the empty case is handled apart because substr(1) on an empty string throws.
  auto state = [](const FriendsTopPanel& top) {
    std::string out;
    if (shown(top._buttonFBConnect)) out += " connect";
    if (shown(top._tfConnect)) out += " caption";
    if (shown(top._buttonInvite)) out += " invite";
    if (shown(top._usersTopBg)) out += " top";
    return out.empty() ? out : out.substr(1);
  };
  // The run type is global, so it is remembered here and put back at the end.
  const std::string runType = vantrel::PlatformInfo::getAppType();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    vantrel::PlatformInfo::setGameRunType(c.appType);
    // Login and run type are set before the panel is made, since the buttons are checked without
    // any call to initFriends.
    social->setLoggedIn(c.loggedIn);
    auto top = panel();
    made.push_back(top);
    EXPECT_EQ(state(*top), c.shown);
  }
  vantrel::PlatformInfo::setGameRunType("mobile");
  social->setLoggedIn(false);
  auto top = panel();
  made.push_back(top);
  // The top can be filled while logged out; its level, 4, is what the panel must ask for again
  // after the login.
  top->initFriends(4);
  ASSERT_FALSE(top->friends().empty());
  // Holding the old entry keeps its address in use, so the comparison below cannot be fooled by a
  // new entry at the same address.
  const auto before = top->friends().front();
  social->setLoggedIn(true);
  top->onFacebookConnectDialogClosed();
  EXPECT_EQ(state(*top), "invite top");
  EXPECT_EQ(top->level(), 4);
  EXPECT_EQ(describe(*top), "PAL A 30 #1 + | MIA 0 #2 me");
  EXPECT_NE(top->friends().front(), before) << "the top is built again";
  // All checks are done by now; an exception while restoring must not fail the test.
  try {
    vantrel::PlatformInfo::setGameRunType(runType);
  } catch (const std::exception&) {
    // An unset run type is stored all the same.
  }
}

TEST_F(FriendsTopTest, EachKindTakesItsLayoutsAndHardEntriesTakeTheDefaultPortrait) {
  SocialNetworkSimulator::instance().setFriends({pal("a")});
  scores({{"a", 30}});
  // The stage size picks the orientation: 1280 by 720 is landscape, 720 by 1280 portrait. In
  // portrait the hard and boss panels keep their own layouts, but their entries share
  // topListItem_portrait.json.
  struct Case {
    int kind;
    int width, height;
    const char* panel;
    const char* entry;
  } cases[] = {
      {FriendsTopPanel::TYPE_DEFAULT, 1280, 720, "topList_landscape.json", "topListItem_landscape.json"},
      {FriendsTopPanel::TYPE_BOSS, 1280, 720, "topListBoss_landscape.json", "topListItemBoss_landscape.json"},
      {FriendsTopPanel::TYPE_HARD, 1280, 720, "topListHard_landscape.json", "topListItemhard_landscape.json"},
      {FriendsTopPanel::TYPE_HARD, 720, 1280, "topListHard_portrait.json", "topListItem_portrait.json"},
      {FriendsTopPanel::TYPE_BOSS, 720, 1280, "topListBoss_portrait.json", "topListItem_portrait.json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panel);
    // The stage gets its size before the panel is made, because the layout is chosen from it.
    stage(c.width, c.height);
    auto top = panel(c.kind);
    made.push_back(top);
    top->initFriends(2);
    ASSERT_NE(top->currentTemplate(), nullptr);
    EXPECT_EQ(top->currentTemplate()->name(), c.panel);
    ASSERT_FALSE(top->friends().empty());
    ASSERT_NE(top->friends().front()->currentTemplate(), nullptr);
    EXPECT_EQ(top->friends().front()->currentTemplate()->name(), c.entry);
    // The entry keeps its panel's kind even where it uses the shared layout.
    EXPECT_EQ(top->friends().front()->type(), c.kind);
  }
}

TEST_F(FriendsTopTest, TheInviteButtonOpensTheNetworksFriendsListAndTheBackgroundLetsTouchesThrough) {
  auto top = panel();
  made.push_back(top);
  EXPECT_EQ(top->_inviteTfLabel->text(), "Invite");
  ASSERT_NE(top->_topListBg, nullptr);
  // An untouchable background cannot catch touches meant for what lies beneath it.
  EXPECT_FALSE(top->_topListBg->touchable);
  tap(top->_buttonInvite.get());
  EXPECT_EQ(SocialNetworkSimulator::instance().friendsListOpened(), 1);
  ASSERT_NE(repository->giftHelper()->friendsListParams(), nullptr);
  EXPECT_FALSE(repository->giftHelper()->friendsListParams()->empty);
}

TEST_F(FriendsTopTest, TheLevelTopIsReusedForTheSameLevelAndALateAnswerForAnOlderLevelIsDropped) {
  SocialNetworkSimulator::instance().setFriends({pal("a")});
  std::vector<std::function<void(const foundation::Value&)>> pending;
  // Answers are stored instead of given, which lets the test decide when, and in which order, each
  // reply arrives.
  topHelper->serverCall([&](std::shared_ptr<vantrel::net::Method> method, auto answer) {
    calls.push_back(callText(*method));
    pending.push_back(answer);
  });
  auto top = panel();
  made.push_back(top);
  top->initFriends(5);
  top->initFriends(6);
  EXPECT_EQ(calls, (std::vector<std::string>{"level.top lv=5 friends=a", "level.top lv=6 friends=a"}));
  EXPECT_TRUE(topHelper->getFriendsTop().empty());
  // Rewrites topReply, so the two answers carry different scores and the text tells which one was
  // used.
  scores({{"a", 55}});
  pending[0](topReply);
  EXPECT_EQ(describe(*top), "") << "the answer for level 5 came too late";
  scores({{"a", 66}});
  pending[1](topReply);
  EXPECT_EQ(describe(*top), "PAL A 66 #1 + | MIA 0 #2 me");
  // No third request goes out: the top of level 6 is already there and fills the panel at once.
  top->initFriends(6);
  EXPECT_EQ(calls.size(), 2u) << "the same level's top is reused";
  EXPECT_EQ(describe(*top), "PAL A 66 #1 + | MIA 0 #2 me");
  // A disposed panel no longer follows the bus.
  top->dispose();
  // The stored answer can be given again; it still reaches the helper, but the disposed panel must
  // not build entries from it.
  pending[1](topReply);
  EXPECT_TRUE(top->friends().empty());
}

}  // namespace
