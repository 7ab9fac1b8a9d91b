// Requests to friends: through the network's request box, or in the
// friends-list mode through the friends-list dialog, answered once it is gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vantrel/app/Repository.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/gifts/GiftHelper.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/social/ISocialApi.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/social/SocialRequest.h"
#include "vantrel/social/SocialUser.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace {

using vantrel::gifts::FriendRequest;
using vantrel::gifts::GiftHelper;
using vantrel::social::SocialRequest;

// A network that knows two friends, records what it is asked and leaves
// every request box unanswered.
class RecordingNetwork : public vantrel::social::ISocialApi {
 public:
  std::optional<std::vector<std::string>> getFriendsUrls(int) override { return std::nullopt; }
  void coreLoaderCompleted() override {}
  std::string defaultAvatar() const override { return "defaultAvatar.jpg"; }
  std::string network() const override { return "FB"; }
  // Builds a new user on each call, so two lookups of one friend give different objects and tests
  // compare ids, not pointers. An unknown id gives null.
  std::shared_ptr<vantrel::social::SocialUser> getFriendInfo(const std::string& id) override {
    if (id != "f1" && id != "f2") return nullptr;
    auto user = std::make_shared<vantrel::social::SocialUser>();
    user->id = id;
    user->inGame = true;
    return user;
  }
  std::vector<std::shared_ptr<vantrel::social::SocialUser>> getFriends() override {
    return {getFriendInfo("f1"), getFriendInfo("f2")};
  }
  // The callback is dropped on purpose: the request stays pending in the helper, where the tests
  // can look at it.
  void sendRequest(std::shared_ptr<SocialRequest> request, bool forced, RequestCallback) override {
    boxes.push_back({request, forced});
  }
  void openFriendsListDialog(const std::vector<std::string>& preselected) override { lists.push_back(preselected); }

  struct Box {
    std::shared_ptr<SocialRequest> request;
    bool forced;
  };
  // The boxes and lists keep the order of the calls. A request lands in one of the two, which is
  // how a test tells the path it took.
  std::vector<Box> boxes;
  std::vector<std::vector<std::string>> lists;
};

// The title's mode on the engine's helper.
class FriendsListHelper : public GiftHelper {
 public:
  // Set in the constructor, so the mode holds before the first request. Everything else is the
  // inherited behaviour.
  FriendsListHelper() { _giftRequestFriendList = true; }
};

// Says the game's friends-list dialog is open while the test wants it.
class FriendsDialogs : public vantrel::windows::dialogManager::DialogManager {
 public:
  bool isWindowOpened(const std::string& name) const override {
    return open && name == GiftHelper::FRIENDS_LIST_DIALOG;
  }
  // Closed by default, so a test that does not set this sees a friends-list dialog that failed to
  // open.
  bool open = false;
};

// Puts the recording network and the dialog double in place of the real ones for each test. Both
// are members, so every test starts with empty records and a closed dialog.
struct GiftRequests : ::testing::Test {
  void SetUp() override {
    vantrel::social::SocialApi::setInstance(network);
    repository = vantrel::domain::M3Repository::getInstance();
    repository->dialogManager(dialogs);
  }
  void TearDown() override {
    // The doubles are taken out while the raw repository pointer is still in use; the singletons
    // are destroyed last, so nothing a test changed in them reaches the next one.
    repository->dialogManager(nullptr);
    vantrel::social::SocialApi::setInstance(nullptr);
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
  }
  // The answers the caller got.
  GiftHelper::RequestCallback recorder() {
    // The lambda holds the fixture by its plain pointer, so a callback must not be called after
    // the test has ended.
    return GiftHelper::RequestCallback::lambda([this](std::shared_ptr<SocialRequest> answer) { answers.push_back(answer); });
  }

  std::shared_ptr<RecordingNetwork> network = std::make_shared<RecordingNetwork>();
  std::shared_ptr<FriendsDialogs> dialogs = std::make_shared<FriendsDialogs>();
  vantrel::app::Repository* repository = nullptr;
  std::vector<std::shared_ptr<SocialRequest>> answers;
};

// A request goes through the list only if all three conditions hold: the mode is on, the reference
// is not "inv" and the request is not forced. Each of the other cases breaks one of them and has
// to reach the request box.
TEST_F(GiftRequests, OnlyTheFriendsListModeSendsAnUnforcedRequestThatIsNoInvitationThroughTheFriendsList) {
  struct Case {
    const char* name;
    bool friendsList;
    const char* reference;
    bool forced;
    bool throughList;
  };
  const Case cases[] = {
      {"the engine's mode", false, "send", false, false},
      {"the friends-list mode", true, "send", false, true},
      {"an invitation", true, "inv", false, false},
      {"a forced request", true, "send", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The network is shared by all cases, so its records are emptied first; the helper is new for
    // each case and starts with no requests.
    network->boxes.clear();
    network->lists.clear();
    // With the dialog closed, a friends-list request would be answered at once and would be gone
    // before it could be looked at.
    dialogs->open = true;
    std::shared_ptr<GiftHelper> helper = c.friendsList ? std::make_shared<FriendsListHelper>() : std::make_shared<GiftHelper>();
    EXPECT_EQ(helper->giftRequestFriendList(), c.friendsList);
    helper->requestToFriend("f1", "keep my life", "lifeSend", c.reference, c.forced, nullptr);
    ASSERT_EQ(helper->requests().size(), 1u) << "waits for its answer either way";
    if (c.throughList) {
      EXPECT_TRUE(network->boxes.empty());
      ASSERT_EQ(network->lists.size(), 1u);
      EXPECT_EQ(network->lists[0], std::vector<std::string>{"f1"}) << "the friend chosen in the list";
      const auto& params = helper->requests()[0]->friendListParams;
      ASSERT_TRUE(params);
      EXPECT_TRUE(params->empty);
      EXPECT_EQ(params->reference, "send");
      // No gift is named in the call: the id is derived from the key "lifeSend".
      EXPECT_EQ(params->giftId, GiftHelper::GIFT_LIFE);
      ASSERT_EQ(params->select.size(), 1u);
      EXPECT_EQ(params->select[0]->id, "f1");
    } else {
      EXPECT_TRUE(network->lists.empty());
      ASSERT_EQ(network->boxes.size(), 1u);
      EXPECT_EQ(network->boxes[0].forced, c.forced);
      EXPECT_EQ(network->boxes[0].request->to, std::vector<std::string>{"f1"});
      EXPECT_EQ(network->boxes[0].request->reference, c.reference);
      EXPECT_EQ(network->boxes[0].request->key, "lifeSend");
      // Only a request sent through the list carries these parameters, so null here marks the
      // request box path.
      EXPECT_FALSE(helper->requests()[0]->friendListParams);
    }
  }
}

// The dialog reports through the params: it fills sendedRequests and runs the callback as it goes.
// The helper then picks the caller's answer from that list.
TEST_F(GiftRequests, AFriendsListRequestIsAnsweredOnceWhenTheDialogGoesByTheAnswerThatReachedTheFriend) {
  FriendsListHelper helper;
  dialogs->open = true;
  helper.requestToFriend("f1", "keep my life", "lifeSend", "send", false, recorder());
  ASSERT_EQ(helper.requests().size(), 1u);
  // A copy, not a reference into the request: the first callback removes the request from the
  // helper, and the second one still goes through params.
  auto params = helper.requests()[0]->friendListParams;
  ASSERT_TRUE(params && params->callback);
  EXPECT_TRUE(answers.empty()) << "nothing before the dialog goes";
  // What the dialog sent: a failed one to the friend, a success to another
  // friend, then the success to the friend.
  auto to = [](const char* id, bool success) {
    auto answer = std::make_shared<SocialRequest>(std::vector<std::string>{id}, "m", "friendListDialog", "send");
    answer->result = success ? vantrel::social::SocialResult::SUCCESS : vantrel::social::SocialResult::FAIL;
    return answer;
  };
  auto reached = to("f1", true);
  // An answer counts only if it succeeded and went to f1. The first entry fails the one test and
  // the second the other, so taking simply the first entry, or the first success, would give the
  // wrong answer.
  params->sendedRequests = {to("f1", false), to("f2", true), reached};
  params->callback();
  params->callback();
  ASSERT_EQ(answers.size(), 1u) << "answered once";
  // Compares pointers: the caller gets the very request the dialog sent, not a new one.
  EXPECT_EQ(answers[0], reached);
  EXPECT_TRUE(helper.requests().empty());
}

TEST_F(GiftRequests, AFriendsListRequestFailsAtOnceWhenNoDialogOpensOrNothingReachedTheFriend) {
  FriendsListHelper helper;
  // No friends-list dialog came up: answered now.
  helper.requestToFriend("f1", "keep my life", "lifeSend", "send", false, recorder());
  // The dialog is still closed, so the failure arrives within requestToFriend itself and the
  // request does not stay in the list.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0]->succeeded());
  EXPECT_TRUE(helper.requests().empty());
  // The dialog went with only another friend reached.
  dialogs->open = true;
  helper.requestToFriend("f1", "keep my life", "lifeSend", "send", false, recorder());
  auto params = helper.requests().at(0)->friendListParams;
  auto other = std::make_shared<SocialRequest>(std::vector<std::string>{"f2"}, "m", "friendListDialog", "send");
  other->result = vantrel::social::SocialResult::SUCCESS;
  // A success, but for f2, so it must not pass as an answer for f1.
  params->sendedRequests = {other};
  params->callback();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_FALSE(answers[1]->succeeded());
  // The failure names the friend who was asked, not the one the dialog reached.
  EXPECT_EQ(answers[1]->to, std::vector<std::string>{"f1"});
  // A caller gone before the dialog: the request leaves, nobody is called.
  helper.requestToFriend("f1", "keep my life", "lifeSend", "send", false, recorder());
  // The request itself stays until the dialog goes; only its way back to the caller is cut. The
  // callback then has to clear the list without adding a third answer.
  helper.requests().at(0)->removeCallback();
  helper.requests().at(0)->friendListParams->callback();
  EXPECT_EQ(answers.size(), 2u);
  EXPECT_TRUE(helper.requests().empty());
}

TEST_F(GiftRequests, ARandomRequestGoesThroughTheRequestBoxKeyedByItsReferenceInEitherMode) {
  // The flag is handed out by reference and is shared, so it is set here rather than relying on
  // what an earlier test left in it.
  vantrel::services::ConnectDialog::offline() = false;
  for (bool friendsList : {false, true}) {
    SCOPED_TRACE(friendsList ? "friends-list mode" : "engine's mode");
    network->boxes.clear();
    network->lists.clear();
    std::shared_ptr<GiftHelper> helper = friendsList ? std::make_shared<FriendsListHelper>() : std::make_shared<GiftHelper>();
    helper->randomRequest("moves", "mail_Request_Boost", nullptr);
    EXPECT_TRUE(network->lists.empty());
    ASSERT_EQ(network->boxes.size(), 1u);
    // A random request is forced although the caller never says so, which fits the rule that
    // forced requests skip the friends list in either mode.
    EXPECT_TRUE(network->boxes[0].forced);
    EXPECT_EQ(network->boxes[0].request->key, "moves");
    // The first argument serves as both key and reference, so the reference is "moves" and not
    // "send" as in the requests to a chosen friend.
    EXPECT_EQ(network->boxes[0].request->reference, "moves");
  }
}

}  // namespace
