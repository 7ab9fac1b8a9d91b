/*
 * Drives the booster purchase controller with scripted billing and checks what it books before
 * asking for payment and what it does with each answer. The fixture puts known values into
 * process-wide state first, since the controller works with singletons and static analytics
 * fields. A test calls buy(), which only starts a purchase; the outcome arrives when the test
 * calls success() or failure() on the billing double. The counters for the callback, the level's
 * resumes and the panels' unfreezing are then compared with the recorded analytics and dialogs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/misc/JsonCodec.h"
#include "host/headless/HeadlessEngine.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingDialogManager.h"
#include "support/ScriptedBilling.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/analytics/AmplitudeLevelStatistic.h"
#include "vantrel/analytics/CategoryBooster.h"
#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/analytics/CategoryPayments.h"
#include "vantrel/booster/BuyBoostersController.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/game/fuuu/FuuuChecker.h"
#include "vantrel/services/BillingApi.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/state/MapState.h"

namespace {

using foundation::Value;
using vantrel::booster::BuyBoostersController;
using vantrel::domain::BillingItem;
using vantrel::services::BillingApi;

Value json(const std::string& text) { return vantrel::misc::JsonCodec::jsonDecode(text); }

using testsupport::ScriptedBilling;

// A level paused for a dialog, which counts its resumes.
class PausedLevel : public vantrel::state::LevelState {
 public:
  using LevelState::LevelState;
  // Counts without calling the base, so LevelState's own resume work does not run here.
  void resume() override { ++resumed; }
  int resumed = 0;
};

// The map showing one location.
class MapAt : public vantrel::state::MapState {
 public:
  explicit MapAt(int location) { _locationsData = {std::make_shared<vantrel::domain::LocationData>(location, 1, 10)}; }
};

// Answers true whatever the board holds, so a true isFuuu in the booked purchase shows that the
// injected checker was asked.
class NearMiss : public vantrel::game::fuuu::FuuuChecker {
 public:
  NearMiss() : FuuuChecker({}, nullptr) {}
  bool isFuuu() override { return true; }
};

class BuyBoosters : public ::testing::Test {
 protected:
  void SetUp() override {
    repository = vantrel::domain::M3Repository::getInstance();
    // The 10 coins are the boundary that the item prices below are set around.
    repository->setUser(json(R"({"id":7,"currency":{"coins":10},"boosters":{"wand":1}})"));
    // This number, not the count of boosters bought, is what buyedBoosters is expected to hold
    // after a purchase.
    repository->sesionAttempt = 4;
    dialogs = std::make_shared<testsupport::RecordingDialogManager>();
    repository->dialogManager(dialogs);
    vantrel::ApplicationConfig::getInstance()->testAB(2);
    // One price equals the player's coins, one is a coin higher, and the last item has no coin
    // price at all, only priceFb.
    vantrel::domain::BillingItemManager::parse(json(R"([
      {"id":"pack","price":10,"rewards":[{"name":"wand","count":2},{"name":"paw","count":1}]},
      {"id":"dear","price":11,"rewards":[{"name":"wand","count":5}]},
      {"id":"real","priceFb":3,"rewards":[{"name":"lollipop","count":3}]}])"));
    auto injector = std::make_shared<inject::Injector>();
    auto object = [](auto o) { return Value(std::static_pointer_cast<foundation::Object>(o)); };
    injector->map<vantrel::analytics::AmplitudeLevelStatistic>().toValue(object(statistic));
    injector->map<vantrel::game::fuuu::FuuuChecker>().toValue(object(std::make_shared<NearMiss>()));
    // The level carries the injector with both mappings, so the statistic the tests read is the
    // very object the purchase is booked on.
    level = std::make_shared<PausedLevel>(7, injector);
    for (const char* type : {vantrel::domain::UIEvent::UNFREEZE_PANELS})
      repository->addEventListener(type, foundation::events::EventListener::lambda(
                                             [this](foundation::events::Event&) { ++unfrozen; }));
    // These fields are static and would otherwise carry a previous test's purchases into this one.
    // The progress of 0.25 is expected back in the booked entries.
    vantrel::analytics::CategoryLevels::paymentUsed = false;
    vantrel::analytics::CategoryLevels::buyedBoosters.clear();
    vantrel::analytics::CategoryLevels::progress = 0.25;
    vantrel::analytics::CategoryBooster::area = "before";
  }
  // The singletons are destroyed last, because the lines before still go through the repository
  // pointer and getInstance().
  void TearDown() override {
    repository->dialogManager(nullptr);
    vantrel::domain::BillingItemManager::clear();
    vantrel::ApplicationConfig::getInstance()->init(Value::map({}));
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
  }
  static std::shared_ptr<BillingItem> item(const std::string& id) {
    return vantrel::domain::BillingItemManager::getItemById(id);
  }
  // Returns with the purchase still open: bought grows only once billing reports success. The
  // state may be null, which stands for buying outside a level or map.
  void buy(const std::string& id, std::shared_ptr<vantrel::state::GameState> state, bool video = false) {
    BuyBoostersController::getInstance()->buyBooster(item(id), std::move(state), [this] { ++bought; }, billing, video);
  }

  // The map state is made on an engine.
  host::headless::HeadlessEngine engine;
  vantrel::domain::M3Repository* repository = nullptr;
  std::shared_ptr<testsupport::RecordingDialogManager> dialogs;
  std::shared_ptr<ScriptedBilling> billing = std::make_shared<ScriptedBilling>();
  std::shared_ptr<vantrel::analytics::AmplitudeLevelStatistic> statistic =
      std::make_shared<vantrel::analytics::AmplitudeLevelStatistic>();
  std::shared_ptr<PausedLevel> level;
  testsupport::RecordingAnalytics analytics;
  int bought = 0;
  int unfrozen = 0;
};

// The shortage event depends on a strict comparison: 10 coins against a price of 10 books nothing,
// against 11 it books. The video row shows that the way of paying does not suppress the event.
TEST_F(BuyBoosters, TooFewCoinsForACoinItemAreBookedBeforeThePurchase) {
  const struct {
    const char* item;
    bool video;
    const char* asked;
    bool booked;
  } rows[] = {
      {"pack", false, "buy pack", false},  // priced exactly at the coins
      {"dear", false, "buy dear", true},   // one coin more
      {"real", false, "buy real", false},  // a store payment, whatever the coins
      {"dear", true, "video dear", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.asked);
    // Both records are emptied for each row, so an event left by the row before cannot satisfy the
    // check.
    analytics.designs.clear();
    billing->asked.clear();
    buy(row.item, level, row.video);
    EXPECT_EQ(billing->asked, std::vector<std::string>{row.asked});
    EXPECT_EQ(analytics.has("Purchases:Boost:Billing"), row.booked);
    if (row.booked) {
      EXPECT_EQ(analytics.designs[0].area, "Group2:Level_007");
    }
    // The payment type and booster name are set on every row, including those without a billing
    // event.
    EXPECT_EQ(vantrel::analytics::CategoryPayments::ITEM_TYPE, "Boost");
    EXPECT_EQ(vantrel::analytics::CategoryBooster::boosterNameForBuy, row.item);
  }
}

TEST_F(BuyBoosters, AGrantedPurchaseBooksItsRewardsCallsBackAndResumesTheLevel) {
  buy("pack", level);
  billing->success();
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(level->resumed, 1);
  EXPECT_EQ(unfrozen, 0) << "the caller's reward flight unfreezes the panels";
  // Held by reference, so the same variable shows the changes made by the later purchases.
  auto& books = BuyBoostersController::getInstance()->buyedBoosters;
  // The pack grants 2 wands and 1 paw, yet both entries are 4, the value of sesionAttempt.
  EXPECT_EQ(books.at("wand"), 4);
  EXPECT_EQ(books.at("paw"), 4);
  ASSERT_EQ(vantrel::analytics::CategoryLevels::buyedBoosters.size(), 1u);
  EXPECT_TRUE(vantrel::analytics::CategoryLevels::buyedBoosters[0].isFuuu);
  EXPECT_DOUBLE_EQ(vantrel::analytics::CategoryLevels::buyedBoosters[0].progress, 0.25);
  EXPECT_TRUE(vantrel::analytics::CategoryLevels::paymentUsed);
  EXPECT_EQ(statistic->boosterBuys("pack"), 1);
  EXPECT_EQ(statistic->boughtCoins(), 10);
  EXPECT_DOUBLE_EQ(statistic->firstBuyProgress(), 0.25);
  // A later purchase overwrites the level start count.
  repository->sesionAttempt = 6;
  buy("dear", level);
  billing->success();
  // "dear" rewards only the wand, so that entry moves from 4 to 6 while the paw keeps 4.
  EXPECT_EQ(books.at("wand"), 6);
  EXPECT_EQ(books.at("paw"), 4);
  // Answering twice grants once.
  billing->success();
  EXPECT_EQ(bought, 2);
  EXPECT_EQ(level->resumed, 2);

  // Without a level: the callback, but no level statistics and no resume.
  buy("pack", nullptr);
  billing->success();
  EXPECT_EQ(bought, 3);
  // The two entries come from "pack" and "dear", both bought with the level; the purchase without
  // a state adds none.
  EXPECT_EQ(vantrel::analytics::CategoryLevels::buyedBoosters.size(), 2u);
  EXPECT_EQ(statistic->boosterBuys("pack"), 1);
  EXPECT_EQ(vantrel::analytics::CategoryBooster::area, "Group2:Level_007") << "no state leaves the area as it was";

  // On the map: the location's area, no level statistics, the callback.
  buy("dear", std::make_shared<MapAt>(12));
  // The area is already set while the purchase is still unanswered, since buy() has only asked so
  // far.
  EXPECT_EQ(vantrel::analytics::CategoryBooster::area, "Location_012");
  EXPECT_EQ(analytics.designs.back().area, "Location_012");
  billing->success();
  EXPECT_EQ(bought, 4);
  EXPECT_EQ(vantrel::analytics::CategoryLevels::buyedBoosters.size(), 2u);
  // Still 1 from the purchase made in the level; the one on the map is not added to the level's
  // statistic.
  EXPECT_EQ(statistic->boosterBuys("dear"), 1);
}

// All rows share one level and one billing double, so the counters are set back to 0 before each
// purchase.
TEST_F(BuyBoosters, EveryFailureResumesTheLevelAndUnfreezesThePanels) {
  const struct {
    const char* name;
    bool video;
    const char* reason;
    const char* dialog;  // requested at the front of the queue; empty: none
  } rows[] = {
      {"store error", false, "error", ""},
      {"store cancelled", false, "cancel", ""},
      {"offline store", false, "no_internet", ""},
      {"video broken off", true, "cancel", ""},
      {"video not confirmed", true, "error", "AdNotAvaliable"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    dialogs->requests.clear();
    analytics.designs.clear();
    level->resumed = 0;
    unfrozen = 0;
    // "real" has no coin price, so no shortage event is booked and the list of events can be
    // expected to stay empty.
    buy("real", level, row.video);
    billing->failure(row.reason);
    EXPECT_EQ(level->resumed, 1);
    EXPECT_EQ(unfrozen, 1);
    EXPECT_EQ(bought, 0);
    EXPECT_FALSE(vantrel::analytics::CategoryLevels::paymentUsed);
    EXPECT_TRUE(analytics.designs.empty()) << "no purchase event of its own";
    // Tests the first character: an empty string ends at once and selects the branch without a
    // dialog.
    if (*row.dialog) {
      ASSERT_EQ(dialogs->requests.size(), 1u);
      EXPECT_EQ(dialogs->requests[0].name, row.dialog);
      EXPECT_TRUE(dialogs->requests[0].top);
      EXPECT_EQ(dialogs->requests[0].params, nullptr);
    } else {
      EXPECT_TRUE(dialogs->requests.empty());
    }
    // An answer to a purchase already answered reaches nothing.
    billing->failure(row.reason);
    // A success arriving after the failure must not grant the boosters either.
    billing->success();
    EXPECT_EQ(level->resumed, 1);
    EXPECT_EQ(bought, 0);
  }
}

// Both answers come through failure(), but unlike the other failures they leave the level paused.
// "dear" costs 11 against 10 coins, so each row starts with the billing event.
TEST_F(BuyBoosters, TheCoinShopClosingKeepsTheShopDialogOpenWithThePanelsLive) {
  const struct {
    const char* reason;
    const char* event;
    // The statistic accumulates over the rows, so the order matters: the cancelled row expects 0
    // and has to run before the one that raises the count to 1.
    int amplitude;
  } rows[] = {{"coins_cancel", "Purchases:Boost:Fail", 0}, {"coins_succes", "Purchases:Boost:Success", 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.reason);
    analytics.designs.clear();
    unfrozen = 0;
    buy("dear", level);
    billing->failure(row.reason);
    EXPECT_EQ(analytics.events(), (std::vector<std::string>{"Purchases:Boost:Billing", row.event}));
    EXPECT_EQ(analytics.designs.back().area, "Group2:Level_007");
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(level->resumed, 0) << "the level stays paused for the shop dialog";
    EXPECT_EQ(unfrozen, 1) << "the panels show the coins as they are now";
    EXPECT_EQ(statistic->boosterBuys("dear"), row.amplitude);
  }
  EXPECT_TRUE(vantrel::analytics::CategoryLevels::paymentUsed);
}

}  // namespace
