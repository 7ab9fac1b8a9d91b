/*
 * Checks the calls that grant or send rewards: which requests the server receives and accepts as
 * signed, and what the local store answers in its place when there is no connection. Tests go
 * through the fixture's call(), which returns the reply and, when online, also sends parked calls
 * before returning. The offline test is one long sequence on a single record, so its coin totals
 * build on each other and its steps cannot be reordered freely.
 */
#include "ServerCallsFixture.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/QuestRecords.h"
#include "vantrel/net/methods/MailMethods.h"

namespace servercalls {
namespace {

using namespace vantrel::net::methods;

using RewardCalls = ServerCalls;

// Reads the balance from the store's own record and not from a reply, so it shows what was really
// granted.
int coins(vantrel::domain::M3LocalUserDataProcessor* store) { return store->m3User()->getCurrency()["coins"].toInt(); }

TEST_F(RewardCalls, GiftAndInviteCallsAreSignedAsTheServerChecks) {
  goOnline(true);
  // Going online may already have sent requests; counting from here keeps them out of the
  // comparison.
  const auto before = server->count();
  call(std::make_shared<MethodMailSendGift>("FB", "f1", "Life", 2));
  call(std::make_shared<MethodMailSendRequest>("FB", "f2", "wand"));
  call(std::make_shared<MethodBonusFriendInvite>("paw", "FB", "f3", 4));
  const auto got = server->received();
  std::vector<std::string> signedCalls;
  std::vector<Value> entries;
  // The three calls may come in one batch or in several, so names and entries are gathered over
  // all new requests before they are compared.
  for (std::size_t i = before; i < got.size(); ++i) {
    EXPECT_TRUE(got[i].signatureOk);
    signedCalls.insert(signedCalls.end(), got[i].signedCalls.begin(), got[i].signedCalls.end());
    for (const Value& e : got[i].commands.asArray()) entries.push_back(e);
  }
  EXPECT_EQ(signedCalls, (std::vector<std::string>{"mail.sendGift", "mail.sendRequest", "friends.createInvite"}));
  ASSERT_EQ(entries.size(), 3u);
  // A missing field would read as -1, so the 0 shows that the field was really sent.
  EXPECT_EQ(entries[1]["locationId"].toInt(-1), 0) << "a request without a location";
  EXPECT_EQ(entries[2]["count"].toInt(), 4) << "sent, though not signed";

  // A changed value no longer matches: the server refuses the batch.
  Value forged = entries[2];
  forged.set("friend", "f4");
  // The command name is passed to MethodWithOwnParams on its own, so it is taken out of the copied
  // parameters.
  forged.asMap().erase("command");
  call(std::make_shared<MethodWithOwnParams>("friends.createInvite", forged));
  EXPECT_FALSE(server->received().back().signatureOk);
}

TEST_F(RewardCalls, OfflineAnswersGrantOnceAndRefuseWhatIsNotThere) {
  vantrel::domain::BillingItemManager::parse(json(R"([{"id":"video_coins","price":0,"rewards":[{"name":"coins","count":3}]}])"));
  Value user = userReply()["response"];
  // The value of current is a position in the list counted from 0, not a day number. Here 1 picks
  // the second entry, 15 coins, and not the wand entry whose day is 1.
  user.set("dailyBonus", json(R"({"current":1,"bonuses":[{"item":"wand","count":2,"day":1},{"item":"coins","count":15,"day":2}]})"));
  user.set("leaderboardQuest", json(R"({"tasks":[{"id":4,"type":"stars","count":1,"need":3,"rewards":"[]"}]})"));
  repository->setUser(user);

  // The daily bonus: exactly today's entry.
  Value reply = call(std::make_shared<MethodClaimDailyBonusReward>());
  EXPECT_TRUE(reply["response"]["completed"].toBool()) << text(reply);
  EXPECT_EQ(reply["response"]["day"].toInt(), 1);
  // 10 coins at the start plus the 15 of the second entry; the wands stay at 2.
  EXPECT_EQ(coins(store), 25);
  EXPECT_EQ(store->m3User()->getBoosters()["wand"].toInt(), 2);
  EXPECT_TRUE(reply["response"]["counters"]["loginBonus"].toBool());
  EXPECT_EQ(reply["response"]["lastLogin"].toInt(), 100);
  // After the claim the position is -1, so no further entry can be claimed.
  EXPECT_EQ(text(call(std::make_shared<MethodGetDailyBonusInfo>())["response"]), R"({"current":-1})");
  // Position 5 in an empty list: the claim must be refused and not read past the end.
  user.set("dailyBonus", json(R"({"current":5,"bonuses":[]})"));
  repository->setUser(user);
  EXPECT_FALSE(call(std::make_shared<MethodClaimDailyBonusReward>())["response"]["completed"].toBool());
  EXPECT_EQ(coins(store), 25) << "no entry at today's index grants nothing";

  // The location mailbox: needs its record, then grants once, in order.
  auto mark = logMark();
  reply = call(std::make_shared<MethodClaimMailBoxReward>(2));
  // Both refusals carry the same message, so the log line is what tells a missing location record
  // from a location without a mailbox.
  EXPECT_EQ(reply["error"]["message"].toString(), "no_internet");
  EXPECT_TRUE(logged("userLocation 2 does not exist", mark));
  reply = call(std::make_shared<MethodClaimMailBoxReward>(1));
  EXPECT_EQ(reply["error"]["message"].toString(), "no_internet");
  EXPECT_TRUE(logged("location 1 does not have a mailbox", mark));
  // The mailbox is defined in the game configuration, but the claim is marked on the player's own
  // location record, which has to exist first.
  store->locations()->createLocation(2);
  reply = call(std::make_shared<MethodClaimMailBoxReward>(2));
  EXPECT_EQ(text(reply["response"]["reward"]), R"([{"name":"wand", "count":2}, {"name":"coins", "count":7}])");
  EXPECT_TRUE(reply["response"]["location"]["mailboxRewarded"].toBool());
  // 25 + 7 = 32 coins; the wands go from 2 to 4. The second claim must leave both numbers alone.
  EXPECT_EQ(coins(store), 32);
  reply = call(std::make_shared<MethodClaimMailBoxReward>(2));
  EXPECT_EQ(text(reply["response"]), R"({"completed":false, "err_msg":"already rewarded"})");
  EXPECT_EQ(coins(store), 32);
  EXPECT_EQ(store->m3User()->getBoosters()["wand"].toInt(), 4);

  // A watched video buys its item; tops answer empty.
  reply = call(std::make_shared<MethodCheckVideoReward>("unityAds", "video_coins", "t-1"));
  EXPECT_TRUE(reply["response"]["completed"].toBool() && reply["response"]["offline"].toBool());
  // 32 + 3 = 35, from the video_coins item parsed at the top of the test.
  EXPECT_EQ(coins(store), 35);
  EXPECT_TRUE(call(std::make_shared<MethodLeaderboardTop>()).has("response"));
  EXPECT_TRUE(call(std::make_shared<MethodLeaderboardTop>())["response"].isNone());

  // The leaderboard task counts as claimed even though the call cannot go.
  reply = call(std::make_shared<MethodQuestTaskClaimReward>(4));
  EXPECT_TRUE(repository->user()->leaderboardQuest()->getTaskById(4)->rewarded);
  EXPECT_TRUE(reply.has("error"));

  // Quest progress never leaves a mobile build and has no callback.
  bool answered = false;
  // Called on the connector directly, as call() would wait for a reply that does not come until
  // its time limit ran out.
  connector->call(std::make_shared<MethodQuestProgress>(4, 1, false), [&](const ServerResponse&) { answered = true; });
  frames(3);
  EXPECT_FALSE(answered);
  // The item list is shared by the whole process and would carry over into other tests.
  vantrel::domain::BillingItemManager::clear();
}

// Covers online calls that are answered without waiting for the server, and fixed properties of
// the method classes.
TEST_F(RewardCalls, OnlineTopsWithoutFriendsAndTheCatShownLocation) {
  goOnline(true);
  const auto before = server->count();
  EXPECT_EQ(text(call(std::make_shared<MethodFriendsTop>("FB", std::vector<std::string>{}))["response"]),
            R"({"friends":[]})");
  EXPECT_EQ(server->count(), before) << "a player without friends never asks";

  const Value shown = call(std::make_shared<MethodLocationCatShowed>(1));
  EXPECT_TRUE(shown["response"]["location"]["catShowed"].toBool());
  EXPECT_TRUE(store->locations()->findLocation(1)["catShowed"].toBool());
  // Delayed: it leaves with the next batch.
  ASSERT_TRUE(pump([&] { return idle() && connector->parked().empty() && server->count() > before; }, 1.0f));
  EXPECT_EQ(server->received().back().commands[0]["command"].toString(), "location.catShowed");

  const struct {
    const char* provider;
    const char* name;
  } videos[] = {{"amazonAds", "amazon.checkVideoReward"},
                {"audienceNetwork", "fbAudience.checkVideoReward"},
                {"audienceNetworkInstant", "fbInstantAudience.checkVideoReward"},
                {"lifeStreetMedia", "lifestreet.checkVideoReward"},
                {"unityAds", "unityAds.checkVideoReward"},
                {"other", ""}};
  // Only the method objects are built here; nothing is sent. The provider alone decides the name,
  // while item and transaction do not matter.
  for (const auto& video : videos) EXPECT_EQ(MethodCheckVideoReward(video.provider, "i", "t").method(), video.name);
  EXPECT_EQ(MethodLocationCatShowed(1).maxTries(), 5);
  EXPECT_FALSE(MethodQuestProgress(1, 1, false).getOnRetryAction()) << "quest progress is never retried";
  EXPECT_TRUE(MethodRemoveUnlimitedLives().isAdmin());
}

}  // namespace
}  // namespace servercalls
