// Sales: which shop item a sale sells, whether it can be shown now and in
// which dialog, the offers made on the device, the stages of a chest event,
// and the prices the sale block writes.
#include <gtest/gtest.h>

#include <set>

#include "foundation/misc/JsonCodec.h"
#include "host/system/StoreProducts.h"
#include "support/RecordingDialogManager.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/BillingAction.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/domain/User.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/domain/UserRewardEvent.h"

using foundation::Value;
using namespace vantrel::domain;

namespace {

Value json(const std::string& text) { return vantrel::misc::JsonCodec::jsonDecode(text); }

// Answers for the dialog names the test registers.
class Registry : public testsupport::RecordingDialogManager {
 public:
  // Replaces the recording manager's answer with a lookup in names, so a test decides which dialog
  // templates appear to exist.
  bool hasWindow(const std::string& name) override { return names.count(name) > 0; }
  std::set<std::string> names;
};

// Gives each test a small shop and a dialog registry. Both go into static or singleton state, so
// TearDown has to undo every step.
class Sales : public ::testing::Test {
 protected:
  void SetUp() override {
    // Four kinds of item: one priced in coins, one the store sells, one the store does not know,
    // and one without a price. The first and last are keyed by a text id, the two store items by
    // name, with a number as their id.
    BillingItemManager::parse(json(R"([
      {"id":"coins_sale","price":300,"priceCoinsOld":500,"rewards":[{"name":"wand","count":2},{"name":"Life","count":1}]},
      {"name":"store_sale","id":12,"priceFb":199,"priceFbOld":399,"rewards":[{"name":"coins","count":500}]},
      {"name":"store_unknown","id":13,"priceFb":99},
      {"id":"new_payer_promotion","rewards":[{"name":"coins","count":100}]}])"));
    // Makes the store know store_sale at 1.99 EUR. store_unknown gets no such entry, which is what
    // makes it unavailable in the tables below.
    host::system::StoreProducts::simulate("store_sale", host::system::StoreProductMeta{1.99, "EUR"});
    registry = std::make_shared<Registry>();
    M3Repository::getInstance()->dialogManager(registry);
  }
  // The repository is not destroyed here, so it would keep the registry if the manager were not
  // reset. Passing nullopt withdraws the simulated product.
  void TearDown() override {
    M3Repository::getInstance()->dialogManager(nullptr);
    host::system::StoreProducts::simulate("store_sale", std::nullopt);
    BillingItemManager::clear();
  }
  std::shared_ptr<Registry> registry;
};

}  // namespace

// Records at a server time of 10 000 ms → availability, dialog and kind.
TEST_F(Sales, ASaleIsAvailableWhileItsItemSellsItsIdCountsAndItHasNotEnded) {
  // The end is exclusive: at 10000, a sale expiring at 10500 is available and one expiring at
  // 10000 is not. An expiry of 0, or none in the record, means no end.
  const double now = 10000;
  // Availability and dialog are separate answers, so rows that cannot be shown still name a
  // window. SpecialOfferTemplate is used where it is registered, except for the season types and
  // ComebackOffer, which stay with WinterSaleTemplate. A missing type counts as "Undefined", and
  // that counts as a season sale.
  struct Case {
    const char* what;
    const char* record;
    bool specialOfferRegistered;
    bool available;
    const char* window;
    bool season, payment, boosterPack;
  } cases[] = {
      {"no end, a coin item", R"({"actionId":3,"itemId":"coins_sale","actionType":"Universal","expires":0})", true, true,
       "SpecialOfferTemplate", false, false, false},
      {"ends in 500 ms", R"({"actionId":3,"itemId":"coins_sale","actionType":"Christmas","expires":10500})", true, true,
       "WinterSaleTemplate", true, false, false},
      {"ends now", R"({"actionId":3,"itemId":"coins_sale","actionType":"Easter","expires":10000})", true, false,
       "WinterSaleTemplate", true, false, true},
      {"ended", R"({"actionId":3,"itemId":"coins_sale","actionType":"FirstPayment","expires":9000})", false, false,
       "WinterSaleTemplate", false, true, false},
      {"id 0", R"({"actionId":0,"itemId":"coins_sale","actionType":"FirstPayment"})", true, false,
       "SpecialOfferTemplate", false, true, false},
      {"an item the shop lacks", R"({"actionId":3,"itemId":"nope","actionType":"LongtimeNoPayment"})", true, false,
       "SpecialOfferTemplate", false, true, false},
      {"a store item the store sells", R"({"actionId":3,"itemId":"store_sale","actionType":"ComebackOffer"})", true, true,
       "WinterSaleTemplate", false, false, false},
      {"a store item the store does not sell", R"({"actionId":3,"itemId":"store_unknown","actionType":"Universal"})",
       false, false, "WinterSaleTemplate", false, false, false},
      {"no type", R"({"actionId":3,"itemId":"coins_sale"})", true, true, "WinterSaleTemplate", true, false, false},
      {"type Undefined", R"({"actionId":3,"itemId":"coins_sale","actionType":"Undefined"})", true, true,
       "WinterSaleTemplate", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The registry is shared by the rows, so the names of the previous row must go first.
    registry->names.clear();
    if (c.specialOfferRegistered) registry->names.insert("SpecialOfferTemplate");
    const BillingAction sale(json(c.record));
    EXPECT_EQ(sale.available(now), c.available);
    EXPECT_EQ(sale.windowName(), c.window);
    EXPECT_EQ(sale.isSeasonAction(), c.season);
    EXPECT_EQ(sale.isPaymentAction(), c.payment);
    EXPECT_EQ(sale.isBoosterPackAction(), c.boosterPack);
    // Holds for every row, whatever its type, and even for the sales that have ended.
    EXPECT_TRUE(sale.isManyStateAction());
  }
}

// The record's sale is parsed again in place, and "removeBillingAction" ends it.
TEST_F(Sales, TheRecordsSaleIsReplacedInPlaceAndRemovedByAReply) {
  User user(json(R"({"billingAction":{"actionId":4,"itemId":"coins_sale","actionType":"Universal","expires":0}})"));
  // Keeps the pointer handed out before any update, so the test can tell an object parsed in place
  // from a replacement. Code holding the sale sees the new values without asking the user again.
  const auto sale = user.billingAction();
  ASSERT_TRUE(sale);
  EXPECT_TRUE(sale->available(0));
  EXPECT_EQ(sale->item(), "coins_sale");
  ASSERT_TRUE(sale->itemInfo());
  EXPECT_EQ(sale->itemInfo()->nameItem(), "coins_sale");

  user.updateData(json(R"({"billingAction":{"actionId":5,"itemId":"store_sale","actionType":"FirstPayment"}})"));
  EXPECT_EQ(user.billingAction(), sale) << "the same object takes the new values";
  EXPECT_EQ(sale->actionId(), 5);
  EXPECT_TRUE(sale->isFirstPayment());

  // Removal resets the object instead of dropping it: the holder's pointer stays valid, but the id
  // is 0, the type "Undefined" and the item gone, so available() turns false.
  user.updateData(json(R"({"removeBillingAction":true})"));
  EXPECT_FALSE(sale->available(0));
  EXPECT_EQ(sale->actionId(), 0);
  EXPECT_EQ(sale->actionType(), "Undefined");
  EXPECT_EQ(sale->itemInfo(), nullptr);
  EXPECT_EQ(sale->expires(), 0);

  // The array has two entries, but 7 is not a record and is skipped, leaving one offer.
  UserSpecialOffer offers(json(R"([{"actionId":6,"itemId":"coins_sale","actionType":"ComebackOffer"},7])"));
  ASSERT_EQ(offers.data().size(), 1u);
  EXPECT_TRUE(offers.data()[0]->isSpecialOffer());
  EXPECT_TRUE(offers.data()[0]->available(0));
}

// Offers made on the device carry an item but are never available; a chest
// stage is a sale with a level, a stage and a claim.
TEST_F(Sales, DeviceOffersAreNeverAvailableAndAChestStageKeepsItsClaimUntilClaimed) {
  // Expiry is not what stops this offer: coins_sale can be sold, as the other tests show, and the
  // time is 0, yet available() stays false.
  const FakeBillingAction comeBack(BillingItemManager::getItemById("coins_sale"));
  EXPECT_TRUE(comeBack.isSpecialOffer());
  EXPECT_EQ(comeBack.item(), "coins_sale");
  EXPECT_FALSE(comeBack.available(0));

  // Takes no argument and finds its item in the shop by itself, so the shop must be parsed before
  // it is constructed.
  const NewPlayerPromoBillingAction promotion;
  ASSERT_TRUE(promotion.itemInfo());
  EXPECT_EQ(promotion.item(), "new_payer_promotion");
  EXPECT_EQ(promotion.actionId(), 0);
  EXPECT_FALSE(promotion.available(0));

  RewardEvent stage(json(R"({"actionId":9,"itemId":"coins_sale","actionType":"RegularChest","level":12,"stage":2,
                             "canClaimReward":true})"));
  EXPECT_EQ(stage.level, 12);
  EXPECT_EQ(stage.stage, 2);
  EXPECT_TRUE(stage.available(0));
  EXPECT_TRUE(stage.canClaimReward) << "until claimed";
  stage.rewardClaimed();
  EXPECT_FALSE(stage.canClaimReward);
  // An empty value resets the part inherited from the sale, here the action id, but leaves the
  // level of the stage as it was.
  stage.parse(Value());
  EXPECT_EQ(stage.actionId(), 0) << "no record ends the sale part";
  EXPECT_EQ(stage.level, 12) << "and keeps the stage";
  // The chest mark does not follow from the type: the record said "RegularChest" and it is still
  // false until it is set by hand.
  EXPECT_FALSE(stage.isChest());
  stage.isChest(true);
  EXPECT_TRUE(stage.isChest());
}

// What the sale block writes: a coin item's coins, a store item's price as
// the store tells it, and an old price only where there is one.
TEST_F(Sales, PricesAreTheCoinsOrTheStoresPriceWithTheOldPriceBeside) {
  // Old store prices are kept in hundredths: priceFbOld 399 stays 399 as a value and is written as
  // 3.99, with the currency from the store's entry. A store item without an entry gives "Not
  // found" for its texts and 0 for its old value. An item with no price at all counts as available
  // and shows "0".
  struct Case {
    const char* item;
    bool available;
    const char* price;
    const char* oldPrice;
    double oldValue;
    const char* oldWithoutCurrency;
  } cases[] = {
      {"coins_sale", true, "300", "500", 500, "500"},
      {"store_sale", true, "1.99 EUR", "3.99 EUR", 399, "3.99"},
      {"store_unknown", false, "Not found", "Not found", 0, "Not found"},
      {"new_payer_promotion", true, "0", "0", 0, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const auto item = BillingItemManager::getItemById(c.item);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->isAvaliable(), c.available);
    EXPECT_EQ(item->priceText(), c.price);
    EXPECT_EQ(item->oldPriceText(), c.oldPrice);
    EXPECT_EQ(item->oldPrice(), c.oldValue);
    EXPECT_EQ(item->oldPriceTextWithoutCurrecy(), c.oldWithoutCurrency);
  }
  EXPECT_EQ(BillingItemManager::getItemById("store_sale")->priceTextWithoutCurrecy(), "1.99");
  // Compares pointers: the promotion offer is the shop's own item, not a copy.
  EXPECT_EQ(BillingItemManager::getNewPayerPromotionOffer(), BillingItemManager::getItemById("new_payer_promotion"));
  EXPECT_EQ(BillingItemManager::getItemById("12"), nullptr) << "a record's name is its key, not its number";
}
