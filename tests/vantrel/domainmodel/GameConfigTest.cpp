/*
 * Parses short JSON texts into the game's domain objects and checks what they make of complete,
 * partial and wrongly shaped input. A text goes through json() into a Value, a constructor reads
 * the Value, and the getters show the result; wrong kinds are expected to read as defaults, not to
 * throw. Building an M3GameConfig also fills the static list in LocationManager, and the shop
 * items and the test group are static too. Order therefore matters: shop items are parsed before
 * an event that names them, and the test group is set before a MailBoxInfo is made.
 */
#include <gtest/gtest.h>

#include "foundation/MemoryLog.h"
#include "foundation/misc/JsonCodec.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/BoostersAvailability.h"
#include "vantrel/domain/CookBookConfig.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3GameConfig.h"
#include "vantrel/domain/MailBoxInfo.h"
#include "vantrel/domain/Reward.h"
#include "vantrel/domain/SpeakData.h"
#include "vantrel/domain/StorylineItem.h"
#include "vantrel/domain/Transition.h"
#include "vantrel/domain/UserRewardEvent.h"
#include "vantrel/location/LocationManager.h"

using foundation::Value;
using vantrel::location::LocationManager;
using namespace vantrel::domain;

namespace {

Value json(const std::string& text) { return vantrel::misc::JsonCodec::jsonDecode(text); }

class Config : public ::testing::Test {
 protected:
  // Locations, shop items and the test group are static and would leak into the next test. gtest
  // runs this even when a failed ASSERT has ended the test early.
  void TearDown() override {
    LocationManager::setLocations({});
    BillingItemManager::clear();
    vantrel::ApplicationConfig::getInstance()->testAB(0);
  }
};

}  // namespace

TEST_F(Config, RewardsReadTheirKeysAndKnowTheBoosters) {
  Reward moves(json(R"({"name":"bonusMoves","count":1,"movesCount":5})"));
  EXPECT_EQ(moves.movesCount(), 5);
  EXPECT_TRUE(moves.isBooster());
  // toHash() leaves movesCount out, while count is kept as a number.
  EXPECT_FALSE(moves.toHash().has("movesCount"));
  EXPECT_EQ(moves.toHash()["count"].asInt(), 1);
  Reward plain(json(R"({"name":"bonusMoves","count":"3","extraCount":2})"));
  EXPECT_EQ(plain.movesCount(), 0);
  EXPECT_EQ(plain.count(), 0);  // a count that is text is no count
  // The text count gives 0 and extraCount gives 2, so the sum is 2 and not 5.
  EXPECT_EQ(plain.countPlusExtras(), 2);
  for (const char* name : {"bonusAskedMoves", "explodeSquare", "wand"}) EXPECT_TRUE(Reward::isBoosterByName(name));
  // Names are compared with their case: "wand" is a booster and "Wand" is not.
  for (const char* name : {"coins", "Life", "unlimitedLives", "restoreLife", "Wand"})
    EXPECT_FALSE(Reward::isBoosterByName(name)) << name;
}

TEST_F(Config, ChestEventStagesClaimsAndExpiry) {
  // The shop items have to be there first. Each stage is looked up by its itemId, and an id
  // without an item would cancel the event.
  BillingItemManager::parse(json(R"([{"id":"chest1"},{"id":"chest2"}])"));
  const Value data = json(R"({"actionId":7,"actionType":"RegularChest","expires":0,"items":[
      {"itemId":"chest1","level":10,"stage":1,"canClaimReward":true},
      {"itemId":"chest2","level":20,"stage":2},{"itemId":"chest2","level":30,"stage":3}]})");
  UserRewardEvent event(data);
  EXPECT_TRUE(event.isRegular());
  // An expires of 0 sets no limit, so even a huge time passes. With 5000, as in the event below,
  // 4000 is in time and 6000 too late.
  EXPECT_TRUE(event.available(1e12));
  // One of the three stages carries canClaimReward, so the list has one entry.
  ASSERT_EQ(event.getRewardsCanClaim()->size(), 1u);
  const RewardEventPtr ten = event.getRewardForLevel(10);
  ASSERT_TRUE(ten);
  EXPECT_EQ(ten->level, 10);
  EXPECT_EQ(event.getRewardForLevel(10, true), nullptr);
  event.setRewardClaimed(ten);
  // After the claim the list is present but empty, because the event still has stages. An event
  // without stages gives no list at all, as checked further down.
  EXPECT_TRUE(event.getRewardsCanClaim()->empty());

  Value expiring = json(R"({"actionId":7,"expires":5000,"items":[{"itemId":"chest1","level":1}]})");
  EXPECT_TRUE(UserRewardEvent(expiring).available(4000));
  EXPECT_FALSE(UserRewardEvent(expiring).available(6000));
  // An actionId of 0 makes the event unavailable, although its stage is valid and no expiry is
  // given.
  EXPECT_FALSE(UserRewardEvent(json(R"({"actionId":0,"items":[{"itemId":"chest1","level":1}]})")).available(0));

  UserRewardEvent allClaimable(json(R"({"actionId":7,"items":[{"itemId":"chest1","level":1,"canClaimReward":true}]})"));
  // With its one stage already claimable there is nothing left to win, so the event is not
  // available, yet the reward can still be collected.
  EXPECT_FALSE(allClaimable.available(0));
  EXPECT_EQ(allClaimable.getRewardsCanClaim()->size(), 1u);

  UserRewardEvent empty(json(R"({"actionId":7,"items":[]})"));
  EXPECT_FALSE(empty.hasOffer());
  // True because there is no stage that could fail the check, so it has to be read together with
  // hasOffer().
  EXPECT_TRUE(empty.isAllRewardsCanClaim());
  EXPECT_FALSE(empty.getRewardsCanClaim().has_value());

  // A stage without a shop item cancels the whole event; so does a value that is no map.
  for (const Value& bad : {json(R"({"actionId":7,"actionType":"EasterChest","items":[{"itemId":"nope","level":1}]})"),
                           json("[1,2]"), Value()}) {
    UserRewardEvent e(bad);
    // The type falls back to "Undefined" even for the first input, which named EasterChest: a
    // cancelled event doesn't keep the type it was given.
    EXPECT_EQ(e.actionType(), "Undefined");
    EXPECT_FALSE(e.hasOffer());
  }
}

TEST_F(Config, TuningValuesWithTheirDefaults) {
  M3GameConfig config(json(R"({"restoreDelaySec":1800,"bonusMoves":5,"firebaseBonusMoves":3.9,
      "daysBeforeVideoAds":3,"movesActionName":"lot","lifeCost":"12"})"));
  EXPECT_EQ(config.restoreDelaySec(), 1800);
  EXPECT_EQ(config.bonusMoves(), 5);
  // The fraction is cut off, not rounded: 3.9 gives 3.
  EXPECT_EQ(config.firebaseBonusMoves, 3);
  // The value is read from the key daysBeforeVideoAds and comes through unchanged, 3 for 3.
  EXPECT_EQ(config.secondsBeforeVideoAds(), 3);
  EXPECT_EQ(config.movesActionName(), "lot");
  EXPECT_EQ(config.lifeCost(), 0);  // text for a number
  // Both keys are missing from the JSON, and their defaults differ: 1 for this limit, 0 for the
  // next.
  EXPECT_EQ(config.prefailLotShowLimit(), 1);
  EXPECT_EQ(config.videoLifeShowTimesPerSession(), 0);
  EXPECT_TRUE(config.rewardsForUser().empty());
  // A missing section still gives an object with an empty list, so callers can follow the pointer
  // without a null check.
  EXPECT_TRUE(config.speakConfig()->listData.empty());
  EXPECT_TRUE(LocationManager::mainLocations().empty());
}

TEST_F(Config, SocialConnectRewardFromStartCoinsOrTheConnectList) {
  struct Case {
    const char* extra;
    int expected;
  };
  // The connect list, where present, replaces startCoins altogether. Without it the reward is the
  // 100 start coins; with coins in the list it is their count, 50. A list without coins, or a text
  // that doesn't parse, gives 0 and doesn't fall back to 100.
  for (const Case& c : {Case{"", 100},
                        Case{R"(,"firstFBConnectFromMobileReward":"[{\"name\":\"coins\",\"count\":50},{\"name\":\"Life\",\"count\":1}]")", 50},
                        Case{R"(,"firstFBConnectFromMobileReward":"[{\"name\":\"Life\",\"count\":1}]")", 0},
                        Case{R"(,"firstFBConnectFromMobileReward":"not json")", 0}}) {
    // Each extra text brings its own leading comma, so the empty one still leaves valid JSON. The
    // boosters and the connect reward are JSON texts inside JSON, hence the escaped quotes: they
    // are decoded a second time.
    M3GameConfig config(json(std::string(R"({"userPrototype":[{"startCoins":100,"boosters":"[{\"name\":\"wand\",\"count\":2}]"}])") +
                             c.extra + "}"));
    EXPECT_EQ(config.rewardsForFacebookLogin(), c.expected) << c.extra;
    // The boosters don't depend on the connect list; they are read even when that list is broken.
    ASSERT_EQ(config.rewardsForUser().size(), 1u);
    EXPECT_EQ(config.rewardsForUser()[0]->name(), "wand");
  }
  // A prototype of the wrong shape reads as no prototype.
  for (const char* prototype : {"[]", "[5]", "{}", "\"x\""}) {
    // A usable prototype is a list whose first element is a map. An empty list, a list with a
    // number, a bare map and a text all miss that, and none of them throws.
    M3GameConfig config(json(std::string(R"({"userPrototype":)") + prototype + "}"));
    EXPECT_EQ(config.rewardsForFacebookLogin(), 0);
    EXPECT_TRUE(config.rewardsForUser().empty());
  }
}

TEST_F(Config, LocationsNamesBonusLinksAndTransitions) {
  // The records are out of order and partly doubled on purpose: sorting, replacing, and the link
  // between a main location and its bonus location are all checked against this one list.
  M3GameConfig config(json(R"({"locations":[
      {"location":7,"levelBegin":61,"levelEnd":75,"exist":true,"transition":"train","bonusLocation":1007,
       "rewards":"[{\"name\":\"coins\",\"count\":10}]","mapRewards":{"62":{"newItem":"hat"}}},
      {"location":1007,"isBonus":true,"exist":true,"transition":"Train"},
      {"location":3,"exist":true,"transition":"granny"},
      {"location":12,"exist":false},
      {"location":3,"exist":true,"transition":"granny","levelEnd":30}]})"));
  const auto seven = LocationManager::getLocationById(7);
  // Names are padded to two digits: 7 becomes "07", while 1007 stays as it is.
  EXPECT_EQ(seven->name(), "07");
  // Transitions are shared instances, so comparing pointers is enough. The name is matched with
  // its case: "train" is found, but "Train" in the bonus record gives null.
  EXPECT_EQ(seven->transition(), Transition::TRAIN);
  EXPECT_TRUE(seven->transition()->showGranny && seven->transition()->isTransport);
  EXPECT_EQ(seven->parentLocation(), 0);
  EXPECT_EQ(seven->rewards().size(), 1u);
  EXPECT_EQ(seven->mapRewards()["62"]["newItem"].asString(), "hat");
  const auto bonus = LocationManager::getLocationById(1007);
  EXPECT_EQ(bonus->name(), "1007");
  // The bonus record names no parent. The 7 comes from location 7, which lists 1007 as its
  // bonusLocation; a location without a parent reports 0.
  EXPECT_EQ(bonus->parentLocation(), 7);
  EXPECT_EQ(bonus->transition(), nullptr);
  EXPECT_EQ(LocationManager::getLocationById(3)->transition(), Transition::GRANNY);
  EXPECT_FALSE(Transition::GRANNY->isTransport);
  EXPECT_EQ(LocationManager::getLocationById(3)->levelEnd, 30);  // the later record wins
  // Five records leave two main locations: 1007 is a bonus, 12 doesn't exist, and 3 was sent twice
  // but counts once. Location 3 comes first although 7 was sent before it.
  ASSERT_EQ(LocationManager::mainLocations().size(), 2u);
  EXPECT_EQ(LocationManager::mainLocations()[0]->location, 3);
  // Neither the bonus location 1007 nor the missing 12 counts here, though both numbers are
  // higher.
  EXPECT_EQ(LocationManager::getLastExistingLocation()->location, 7);
  EXPECT_FALSE(LocationManager::isLocationExist(12));
  EXPECT_EQ(LocationManager::bonusLocations().size(), 1u);
  // A value that is no map still gives a location object with empty fields, not null.
  const auto empty = LocationData::fromMap(Value());
  EXPECT_EQ(empty->name(), "");
  EXPECT_EQ(empty->transition(), nullptr);
}

TEST_F(Config, MailboxPerTestGroup) {
  // The Value holds JSON as text, not a decoded map; MailBoxInfo decodes it itself and picks the
  // entry whose key is the current test group.
  const Value byGroup(R"({"1":{"needStars":5,"translationId":"one","rewards":[{"name":"coins","count":3}]},
                          "0":{"needStars":9,"translationId":"zero"}})");
  vantrel::ApplicationConfig::getInstance()->testAB(1);
  EXPECT_EQ(MailBoxInfo(byGroup).translationId(), "one");
  EXPECT_TRUE(MailBoxInfo(byGroup).hasRewards());
  vantrel::ApplicationConfig::getInstance()->testAB(2);
  // Group 2 has no entry, so the one under "0" stands in for it.
  EXPECT_EQ(MailBoxInfo(byGroup).needStars(), 9);
  const std::size_t mark = foundation::MemoryLog::instance().lines().size();
  // Neither "2" nor "0" is present. The entry of group 1 isn't borrowed: the fields keep their
  // defaults and a line is logged.
  MailBoxInfo missing(Value(R"({"1":{"needStars":5}})"));
  EXPECT_FALSE(missing.hasRewards());
  EXPECT_EQ(missing.needStars(), 0);
  EXPECT_NE(foundation::MemoryLog::instance().lines().back().find(
                "MailBoxInfo current ab-group 2 and '0' is not specified for this location!"),
            std::string::npos);
  // The list has grown since the mark, so the message is a new one and not left over from an
  // earlier test.
  EXPECT_GT(foundation::MemoryLog::instance().lines().size(), mark);
  // Without group keys the map itself is read as the mailbox, whatever the group; group 2 is still
  // set here.
  EXPECT_EQ(MailBoxInfo(Value(R"({"needStars":4,"translationId":"plain"})")).translationId(), "plain");
  for (const Value& bad : {Value(""), Value("not json"), Value("{broken"), Value(5), Value()})
    EXPECT_EQ(MailBoxInfo(bad).needStars(), 0);
}

TEST_F(Config, BoosterUnlockLevelsInTheOrderSent) {
  // Levels arrive as numbers or as text. Text is read up to the first character that doesn't fit:
  // "5" gives 5, "-3x" gives -3, and "soon" gives 0, the same as a missing name.
  BoostersAvailability boosters(json(R"({"wand":"5","paw":12,"move":"soon","lollipop":12,"makeSuper":"-3x"})"));
  EXPECT_EQ(boosters.getReqLevel("wand"), 5);
  EXPECT_EQ(boosters.getReqLevel("paw"), 12);
  EXPECT_EQ(boosters.getReqLevel("move"), 0);
  EXPECT_EQ(boosters.getReqLevel("makeSuper"), -3);
  EXPECT_EQ(boosters.getReqLevel("explodeSquare"), 0);
  // "paw" and "lollipop" both unlock at 12 and the one sent first wins, so decoding has to keep
  // the order of the keys.
  EXPECT_EQ(boosters.getBonusFromLevel(12), "paw");
  EXPECT_FALSE(boosters.getBonusFromLevel(99).has_value());
  EXPECT_FALSE(LotteryType::getTypeFromId(3).has_value());
  EXPECT_EQ(LotteryType::getTypeFromId(0), "Weekly");
  EXPECT_EQ(LotteryData::getOrderItem(2), "s_fast_1");
}

TEST_F(Config, SpeechStoryLineAndCookBook) {
  M3GameConfig config(json(R"({"locations":[{"location":1,"levelBegin":1,"levelEnd":3,"exist":true},
                                            {"location":2,"levelBegin":4,"levelEnd":6,"exist":true}],
    "actorSpeech":[{"id":1,"location":3,"testAB":2,"data":{"dishs":["pie"],"speak":[{"type":1,"subType":2,"textId":"hi","delay":3}]}},
                   {"id":2,"location":0}],
    "storyTexts":[{"level":2,"translationId":"a","trigger":"level_start"},
                  {"level":"2","translationId":"b","trigger":"level_complete","data":{"title":"t"}},
                  {"level":2,"translationId":"c","trigger":"level_start"}],
    "cookbook":[{"page":3,"level":"15","iconUrl":"soup"},{"page":1,"level":9},{"page":2,"level":"x","iconUrl":""}]})"));
  const auto& speech = config.speakConfig()->listData;
  ASSERT_EQ(speech.size(), 2u);
  EXPECT_EQ(speech[0]->dishs, std::vector<std::string>{"pie"});
  ASSERT_EQ(speech[0]->queueSpeak.size(), 1u);
  EXPECT_EQ(speech[0]->queueSpeak[0]->textId, "hi");
  // testAB 2 limits this speech to group 2. The second record has no testAB and is open to group 5
  // as well.
  EXPECT_TRUE(speech[0]->availableGroup(2));
  EXPECT_FALSE(speech[0]->availableGroup(1));
  EXPECT_TRUE(speech[1]->availableGroup(5));
  // speakDataJson() returns text again, so it has to be decoded before its fields can be read.
  EXPECT_EQ(json(speech[0]->speakDataJson())["speak"][0]["delay"].asInt(), 3);

  auto& story = *config.storyTexts();
  EXPECT_EQ(story.getLevelSelectScenario(2)->text, "c");  // the later entry wins
  // Entries are kept by trigger and level together, so level 2 holds "c" for the start and "b" for
  // the completion side by side. The level sent as the text "2" counts as 2.
  EXPECT_EQ(story.getLevelCompleteScenario(2)->title, "t");
  EXPECT_FALSE(story.getLevelSelectScenario(2)->title.has_value());
  const auto line = story.getStoryLine(1);
  ASSERT_TRUE(line.has_value());
  // Location 1 covers levels 1 to 3, so the texts of level 2 belong to it. Three were sent, but
  // "c" replaced "a", which leaves two.
  ASSERT_EQ(line->size(), 2u);
  EXPECT_EQ((*line)[0]->trigger, "level_complete");
  // Location 2 covers levels 4 to 6, for which no text was sent. The result is no line at all, not
  // an empty one.
  EXPECT_FALSE(story.getStoryLine(2).has_value());
  EXPECT_EQ(ScenarioProcessor::getTriggerKey("level_start", 12), "level_start_12");

  const auto& book = *config.cookBook();
  ASSERT_EQ(book.listData().size(), 3u);
  // Pages were sent as 3, 1, 2 and are read in page order, so index 2 is page 3 with its level
  // text "15" turned into 15.
  EXPECT_EQ(book.listData()[0]->page, 1);
  EXPECT_EQ(book.listData()[2]->level, 15);
  EXPECT_TRUE(book.listData()[2]->hasIcon());
  // The address is put together from the icon name: "cookbook/" + "soup" + "_large.png". An empty
  // name, as on page 2, counts as no icon.
  EXPECT_EQ(book.listData()[2]->iconLargeUrl(), "cookbook/soup_large.png");
  EXPECT_FALSE(book.findByPage(2)->hasIcon());
  EXPECT_EQ(book.findByPage(2)->level, 0);
  EXPECT_EQ(book.findByPage(7), nullptr);
  // The lowest of the levels 9, 0 and 15, where 0 comes from the unreadable "x". With no pages the
  // result is the largest 32-bit int, so no real level reaches it.
  EXPECT_EQ(book.firstRecipeLevel(), 0);
  EXPECT_EQ(CookBookConfig().firstRecipeLevel(), 2147483647);
}

TEST_F(Config, WrongKindsGiveDefaultsNeverACrash) {
  // Sections of the wrong kind, lists with wrong elements, and a whole config that is a list or
  // null. An exception from the constructor would fail the test.
  for (const char* text : {R"({"locations":{"a":1},"actorSpeech":"x","storyTexts":{},"cookbook":[1,"a",null],
                              "tutorialConfig":5,"languages":[1],"adVideoConfig":"x","boostersAvailability":[]})",
                           R"({"locations":[1,null,"x",[]],"actorSpeech":[{"data":[]},{"data":{"speak":5,"dishs":[1]}}]})",
                           "[]", "null"}) {
    M3GameConfig config(json(text));
    // A section of the wrong kind reads as none, the same as a missing key, so callers have one
    // case to handle.
    EXPECT_TRUE(config.languagesList().isNone());
    EXPECT_TRUE(config.adVideoConfig().isNone());
    EXPECT_TRUE(config.cookBook()->listData().empty());
  }
}
