/*
 * Checks how lives are restored over time and how server replies and records are stamped with the
 * local clock. The player() helper loads the same lives into the local store and the repository,
 * then a test moves the fake clock and calls LivesRestorer::onTimerTick. Results are read in three
 * places: the repository's record, the events it sent, and the store's local user, which follows
 * the record on mobile builds. The last test calls UserLocalTimestamp directly and needs no tick.
 */
#include <vector>

#include "LocalDataFixture.h"
#include "foundation/Callback.h"
#include "foundation/events/Event.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/LivesRestorer.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/domain/UserLocalTimestamp.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/state/LevelState.h"

using foundation::events::Event;
using foundation::events::EventListener;
using vantrel::domain::BillingItemManager;
using vantrel::domain::LivesRestorer;
using vantrel::domain::UserEvent;
using vantrel::domain::UserLocalTimestamp;

namespace localdata {
namespace {

// A state with a name and a running flag the test sets.
struct NamedState : vantrel::state::GameState {
  std::string name;
  std::string stateName() const override { return name; }
  void running(bool value) { _initialized = value; }
};

// Has to equal the restoreDelaySec given to the repository in SetUp; the expected values in the
// rows are worked out from 1800 seconds.
constexpr double DELAY_S = 1800;

class Lives : public LocalStore {
 protected:
  void SetUp() override {
    LocalStore::SetUp();
    repository->setGameConfig(json(R"({"restoreDelaySec":1800})"));
    for (const char* type : {UserEvent::LIFE_TIME_CHANGED, UserEvent::UNLIMITED_LIVES_EXPIRED, UserEvent::UPDATED}) {
      listeners.push_back(EventListener::lambda([this](Event& e) {
        const auto* user = dynamic_cast<UserEvent*>(&e);
        // Records an event as its type, followed by a colon and the first parameter when the
        // parameters are an array, for example "userLifeTimeChanged:1400". One string comparison
        // thus checks kind, order and value.
        events.push_back(e.type() + (user && user->params().isArray() ? ":" + user->params()[0].toString() : ""));
      }));
      repository->addEventListener(type, listeners.back());
    }
  }
  void TearDown() override {
    // The billing items are shared between tests. An offer left behind would change the expiry
    // test that relies on there being none.
    BillingItemManager::clear();
    LocalStore::TearDown();
  }
  // The player's record and the local user with the same lives.
  void player(int lives, double restoredAgoS, double unlimitedLeftMs = 0) {
    Value reply = userReply();
    // The map must refer to the object inside reply, since it is reply that gets loaded below.
    // Ages are given in seconds and stored as milliseconds; a negative age puts the restoration in
    // the future, and an expiration of 0 means no unlimited lives.
    Value map = reply["response"]["lives"];
    map.set("lives", lives);
    map.set("livesRestored", NOW_MS - restoredAgoS * 1000);
    map.set("unlimitedLifeExpirationTime", unlimitedLeftMs > 0 ? NOW_MS + unlimitedLeftMs : 0);
    store->loadFromResponse(reply, true);
    // Encoding and decoding gives the repository its own copy. If it shared objects with the
    // store, a change to the record would show in the local user too, and the non-mobile checks
    // could not tell them apart.
    repository->setUser(vantrel::misc::JsonCodec::jsonDecode(*vantrel::misc::JsonCodec::jsonEncode(reply["response"])));
    // Drops whatever loading the player has sent, so a test sees just the events of its own ticks.
    events.clear();
  }
  // Looks the lives up through the repository on each call, so no reference is kept across a
  // player() call that sets the user again.
  vantrel::domain::UserLives& record() const { return *repository->user()->lives(); }

  std::vector<EventListener> listeners;
  std::vector<std::string> events;
};

TEST_F(Lives, LivesRefillOnePerDelayUpToTheMaximum) {
  // First row: 4000 s hold two full delays, so 3 lives become 5; the 400 s left over stay on the
  // stamp, and 1800 - 400 gives the 1400 reported. An exact multiple leaves no remainder and
  // reports 0, not 1800. A hundred delays still stop at 5, a full player causes no event, and a
  // stamp 60 s ahead gives 1800 + 60 = 1860.
  const struct {
    int lives;
    double agoS;
    int livesAfter;
    double restoredAgoS;  // after the tick
    std::vector<std::string> events;
  } rows[] = {
      {3, 4000, 5, 400, {"userLifeTimeChanged:1400", "userUpdated"}},
      {3, 1000, 3, 1000, {"userLifeTimeChanged:800"}},
      {4, DELAY_S, 5, 0, {"userLifeTimeChanged:0", "userUpdated"}},
      {1, 2 * DELAY_S, 3, 0, {"userLifeTimeChanged:0", "userUpdated"}},
      {0, 100 * DELAY_S, 5, 0, {"userLifeTimeChanged:0", "userUpdated"}},
      {5, 4000, 5, 4000, {}},
      {3, -60, 3, -60, {"userLifeTimeChanged:1860"}},  // a restoration ahead of the clock
  };
  for (const bool mobile : {false, true}) {
    setMobile(mobile);
    for (const auto& row : rows) {
      SCOPED_TRACE(std::to_string(row.lives) + " lives, " + std::to_string(row.agoS) + " s, mobile " +
                   std::to_string(mobile));
      player(row.lives, row.agoS);
      LivesRestorer::onTimerTick();
      EXPECT_EQ(record().lives(), row.livesAfter);
      EXPECT_EQ(record().livesRestored(), NOW_MS - row.restoredAgoS * 1000);
      EXPECT_EQ(events, row.events);
      // Mobile builds hand the lives to the local user too.
      const Value local = store->m3User()->getLives();
      // Off mobile the local user keeps its old number even though the record has grown.
      EXPECT_EQ(local["lives"].toInt(), mobile ? row.livesAfter : row.lives);
      if (mobile && row.livesAfter != row.lives) {
        EXPECT_EQ(local["livesRestored"].asNumber(), NOW_MS - row.restoredAgoS * 1000);
      }
    }
  }
}

TEST_F(Lives, TheNextLifeComesAsFakeTimePasses) {
  setMobile(true);
  player(3, 0);
  std::vector<int> seen;
  // Ninety minutes are three delays, but two are enough to go from 3 to 5, so the last half hour
  // shows that the maximum holds. Index i of seen belongs to minute i + 1.
  for (int minute = 1; minute <= 90; ++minute) {
    clock.advance(60000);
    LivesRestorer::onTimerTick();
    seen.push_back(record().lives());
  }
  EXPECT_EQ(seen[28], 3);  // 29 minutes
  EXPECT_EQ(seen[29], 4);  // 30 minutes
  EXPECT_EQ(seen[59], 5);
  EXPECT_EQ(seen[89], 5);
  EXPECT_EQ(store->m3User()->getLives()["lives"].toInt(), 5);
  // Has to come before the file checks, so that the pending changes are written out when the disk
  // is read.
  store->flush();
  expectOnDisk(store->userData);
  EXPECT_EQ(verifiedFile("user.get#data")["lives"]["lives"].toInt(), 5);
}

TEST_F(Lives, UnlimitedLivesHoldRestoringUntilTheyExpire) {
  setMobile(true);
  // By the ordinary rule 4000 s would bring two lives, so the count staying at 1 shows that
  // restoring is held. The 90500 ms left are reported in seconds, as 90.5.
  player(1, 4000, 90500);
  LivesRestorer::onTimerTick();
  EXPECT_EQ(events, std::vector<std::string>{"userLifeTimeChanged:90.5"});
  EXPECT_EQ(record().lives(), 1);

  // Moves the clock exactly to the expiration time, which already counts as expired.
  clock.advance(90500);
  events.clear();
  LivesRestorer::onTimerTick();  // no offer: the expiry is only recorded
  EXPECT_EQ(events, std::vector<std::string>{"userUpdated"});
  EXPECT_FALSE(record().hasUnlimitedLife());
  EXPECT_FALSE(record().showUnlimitedExpired());
  EXPECT_EQ(store->m3User()->getLives()["unlimitedLifeExpirationTime"].asNumber(), 0);
  events.clear();
  // The stamp was untouched during the unlimited time, so 4000 + 90.5 s have passed: two full
  // delays, and 1 life becomes 3.
  LivesRestorer::onTimerTick();  // ordinary restoring again
  EXPECT_EQ(record().lives(), 3);
}

TEST_F(Lives, ExpiredUnlimitedLivesOfferMoreOnTheMapOrLater) {
  // An item that rewards unlimitedLives is what makes an offer possible; without it the expiry
  // sends no unlimitedLivesExpired event.
  BillingItemManager::parse(json(R"([{"id":"unlim","price":5,"rewards":[{"name":"unlimitedLives","count":3600}]}])"));
  auto states = std::make_shared<vantrel::state::StateManager>();
  repository->stateManager(states);
  auto map = std::make_shared<NamedState>();
  map->name = "map_state";
  map->running(true);
  states->currentState(map);
  player(5, 0, 1000);
  clock.advance(1000);
  LivesRestorer::onTimerTick();
  EXPECT_EQ(events, (std::vector<std::string>{"userUpdated", "unlimitedLivesExpired"}));
  EXPECT_FALSE(record().showUnlimitedExpired());

  // Renaming is enough because the state manager shares this object. Away from the map the offer
  // is not sent but remembered in showUnlimitedExpired, whereas on the map the event goes out and
  // the flag stays down.
  map->name = "level_state";
  player(5, 0, 1000);
  clock.advance(1000);
  LivesRestorer::onTimerTick();
  EXPECT_EQ(events, std::vector<std::string>{"userUpdated"});
  EXPECT_TRUE(record().showUnlimitedExpired());
}

TEST_F(Lives, TimestampsStampRepliesAndRecords) {
  Value reply = json(R"({"response":{"lives":{"lives":5,"livesRestored":1000},"locations":[{"location":3},7],
                                     "levels":[]}})");
  // A fractional time is stored as a whole millisecond, here NOW_MS + 1.
  UserLocalTimestamp::updateLivesRestored(reply, NOW_MS + 0.5);
  EXPECT_EQ(reply["response"]["lives"]["livesRestored"].asNumber(), NOW_MS + 1);
  Value root = json(R"({"response":{"lives":{"livesRestored":1000},"livesRestored":1}})");
  UserLocalTimestamp::updateLivesRestored(root, NOW_MS);
  EXPECT_EQ(root["response"]["livesRestored"].asNumber(), NOW_MS) << "a root value is stamped in place";
  EXPECT_EQ(root["response"]["lives"]["livesRestored"].asNumber(), 1000);
  Value bare = json(R"({"response":{"lives":{"lives":5}}})");
  // A negative time makes the function take the current clock, and a livesRestored field that was
  // absent is added.
  UserLocalTimestamp::updateLivesRestored(bare, -1);
  EXPECT_EQ(bare["response"]["lives"]["livesRestored"].asNumber(), NOW_MS);

  // The bare 7 in the list cannot carry a date, yet the call still succeeds because the object
  // beside it was stamped.
  EXPECT_TRUE(UserLocalTimestamp::updateAllLocationsAdded(reply, NOW_MS));
  EXPECT_EQ(reply["response"]["locations"][0]["added"].toString(), "2026-12-30");
  EXPECT_FALSE(UserLocalTimestamp::updateAllLevelsAdded(reply, NOW_MS)) << "no level to stamp";
  // Taken before the bad inputs, so the searches below cover just the lines logged from here on. A
  // null value or absent list is logged and refused without throwing.
  const auto mark = logMark();
  EXPECT_FALSE(UserLocalTimestamp::updateAllLevelsAdded(json(R"({"response":{}})"), NOW_MS));
  EXPECT_FALSE(UserLocalTimestamp::updateLocationAdded(Value(), NOW_MS));
  UserLocalTimestamp::updateLivesRestored(Value(), NOW_MS);
  EXPECT_TRUE(logged("UserLocalTimestamp :: updateAllLevelsAdded : no levels found in `data`!", mark));
  EXPECT_TRUE(logged("UserLocalTimestamp :: updateLocationAdded : param `data` is null!", mark));
  EXPECT_TRUE(logged("UserLocalTimestamp :: updateLivesRestored : param `data` is null!", mark));

  const double midnight = 1798588800000.0;  // 2026-12-30 00:00:00 UTC
  EXPECT_EQ(UserLocalTimestamp::getMysqlDateTimeFromTimestamp(midnight), "2026-12-30 00:00:00");
  // One millisecond before midnight falls back to the previous second and so to the previous day:
  // fractions are cut, not rounded. The 2019 value shows that single digits are padded with zeros.
  EXPECT_EQ(UserLocalTimestamp::getMysqlDateTimeFromTimestamp(midnight - 1), "2026-12-29 23:59:59");
  EXPECT_EQ(UserLocalTimestamp::getMysqlDateFromTimestamp(1551949503000.0), "2019-03-07");
  EXPECT_EQ(UserLocalTimestamp::getMysqlDateTimeFromTimestamp(1551949503000.0), "2019-03-07 09:05:03");
}

}  // namespace
}  // namespace localdata
