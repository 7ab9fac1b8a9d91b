/*
 * Runs the billing calls against the test server of the shared fixture: purchases for coins
 * offline and online, the receipt check of store purchases, and the parameters of the shop calls.
 * The fixture class lists two items and one simulated store product before each test and removes
 * them afterwards. Tests that look at traffic first note the server's request count, act, and then
 * examine only what arrived after that mark.
 */
#include "ServerCallsFixture.h"
#include "host/system/StoreProducts.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/net/SignatureUtil.h"
#include "vantrel/net/methods/BillingMethods.h"
#include "vantrel/social/SocialMobileApi.h"

namespace servercalls {
namespace {

using namespace vantrel::net::methods;
using vantrel::domain::BillingItemManager;

class BillingCalls : public ServerCalls {
 protected:
  // The base fixture is set up first and torn down last, so the billing data lives entirely within
  // its lifetime.
  void SetUp() override {
    ServerCalls::SetUp();
    BillingItemManager::parse(json(R"([{"id":"pack","price":8,"rewards":[{"name":"wand","count":3}],
                                          "clientParams":{"offer":"spring"}},
                                         {"id":"dear","price":26,"rewards":[{"name":"wand","count":9}]}])"));
    host::system::StoreProducts::simulate("gems_10", host::system::StoreProductMeta{4.99, "EUR"});
  }
  void TearDown() override {
    // The item list and the store products are reached through static functions, so anything left
    // in them would carry over into the next test.
    BillingItemManager::clear();
    host::system::StoreProducts::simulate("gems_10", std::nullopt);
    ServerCalls::TearDown();
  }
  // The goal is a fraction on purpose of the signing test, which expects it back as the text 2.5.
  // The state value is sent under the name place.
  static Value transaction() { return json(R"({"state":"map","goal":2.5,"level":7,"attempt":3})"); }
  // The lookup result is dereferenced at once, so the name must be in the item list at the time of
  // the call.
  std::shared_ptr<MethodBillingBuyItem> buy(const std::string& name) {
    return std::make_shared<MethodBillingBuyItem>(*BillingItemManager::getItemById(name), transaction());
  }
};

TEST_F(BillingCalls, APurchaseForCoinsOfflineCompletesOnlyWhenSomethingWasBought) {
  // 10 coins and 2 wands to begin with.
  const struct {
    const char* item;
    bool completed;
    int coins, wands;
  } rows[] = {
      {"dear", false, 10, 2},  // too few coins
      {"pack", true, 2, 5},
      {"pack", false, 2, 5},   // and now too few for that one too
  };
  // The rows share one balance and must run in this order. "dear" costs 26 against 10 coins and
  // changes nothing; "pack" costs 8, leaving 2 coins and raising the wands from 2 to 5; the second
  // "pack" then finds only 2 coins. A refused purchase still reports the currency and the lives.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.item);
    const Value reply = call(buy(row.item));
    EXPECT_EQ(reply["response"]["completed"].toBool(), row.completed) << text(reply);
    EXPECT_EQ(reply["response"]["currency"]["coins"].toInt(), row.coins);
    EXPECT_EQ(store->m3User()->getBoosters()["wand"].toInt(), row.wands);
    EXPECT_TRUE(reply["response"]["lives"].isMap());
  }
  // An item the shop does not list buys nothing either.
  BillingItemManager::parse(json(R"([{"id":"gone","price":1}])"));
  // The call is built while the item is still listed, and the list is emptied before it is made.
  // At a price of 1 the remaining 2 coins would suffice, so the refusal comes from the missing
  // item and not from the balance.
  auto gone = std::make_shared<MethodBillingBuyItem>(*BillingItemManager::getItemById("gone"), transaction());
  BillingItemManager::clear();
  EXPECT_FALSE(call(gone)["response"]["completed"].toBool());
  EXPECT_EQ(server->count(), 0u) << "offline purchases are not sent later";
}

TEST_F(BillingCalls, APurchaseForCoinsOnlineIsSignedAsSent) {
  goOnline(true);
  // Taken after going online, so requests caused by that step are not counted.
  const auto before = server->count();
  call(buy("pack"));
  call(buy("dear"));
  const auto got = server->received();
  // The two purchases may travel in one request or in several, so only one new request is required
  // and the entries are gathered from all of them.
  ASSERT_GE(got.size(), before + 1);
  std::vector<Value> entries;
  for (std::size_t i = before; i < got.size(); ++i) {
    EXPECT_TRUE(got[i].signatureOk) << "the server checked the purchase's signature";
    for (const Value& e : got[i].commands.asArray())
      if (e["command"].toString() == "billing.buyItem") entries.push_back(e);
  }
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]["goal"].toString(), "2.5");
  EXPECT_EQ(entries[0]["place"].toString(), "map");
  // The client parameters travel as JSON text inside a string, so they have to be parsed a second
  // time.
  EXPECT_EQ(json(entries[0]["additional_params"].toString())["offer"].toString(), "spring");
  EXPECT_FALSE(entries[1].has("additional_params")) << "an item without client parameters sends none";
}

TEST_F(BillingCalls, TheReceiptCheckGoesAloneToTheBillingDomainAndEndsThePurchase) {
  goOnline(true);
  // The result does not follow from completed alone: reason code 705 ends in orderSuccess although
  // completed is false, while 700 ends in orderError. The reason may also be plain text instead of
  // a map.
  const struct {
    const char* platform;
    const char* reply;  // the server's answer; empty: nothing is sent
    const char* call;
    const char* result;
  } rows[] = {
      {"GP", R"({"response":{"completed":true}})", "googlePlay.verifyPurchase", "orderSuccess"},
      {"APPSTORE", R"({"response":{"completed":false,"reason":{"code":705}}})", "appStore.verifyPurchase",
       "orderSuccess"},
      {"AM", R"({"response":{"completed":false,"reason":"refused"}})", "amazonAppStore.verifyPurchase", "orderError"},
      {"GP", R"({"response":{"completed":false,"reason":{"code":700}}})", "googlePlay.verifyPurchase", "orderError"},
      {"FB", "", "", "orderError"},
      {"", "", "", "orderError"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.platform) + " " + row.reply);
    vantrel::PlatformInfo::setSocialPlatform(row.platform);
    // A new object for each row has no last result yet, and the pump below relies on that to tell
    // when this row's answer is in.
    auto api = std::make_shared<vantrel::social::SocialMobileApi>();
    const auto before = server->count();
    // The answer is queued before the check starts, so it is ready when the request arrives.
    if (*row.reply) server->script(row.reply);
    ASSERT_NO_THROW(api->verifyPurchase("gems_10", "RECEIPT-SECRET-1"));
    pump([&] { return idle() && !api->lastResult().empty(); });
    EXPECT_EQ(api->lastResult(), row.result);
    EXPECT_EQ(api->lastItem(), "gems_10");
    if (!*row.reply) {
      EXPECT_EQ(server->count(), before) << "no store check for this platform";
    } else {
      // Requests are indexed from zero, so the old count is also the index of the first new
      // request.
      ASSERT_TRUE(server->waitFor(before + 1));
      const auto got = server->received().at(before);
      EXPECT_EQ(got.path, "/m3api/billing/" + std::string(row.call));
      EXPECT_TRUE(got.signatureChecked && got.signatureOk) << "MD5 over token, product and receipt";
      EXPECT_EQ(got.form.at("receipt"), "RECEIPT-SECRET-1");
      // Price and currency are not passed to verifyPurchase; they come from the product simulated
      // in SetUp.
      EXPECT_EQ(got.form.at("userPrice"), "4.99");
      EXPECT_EQ(got.form.at("userCurrency"), "EUR");
      EXPECT_EQ(got.form.count("fl_ver"), 0u);
    }
  }
  auto api = std::make_shared<vantrel::social::SocialMobileApi>();
  // Right after a batched call the check still leaves alone.
  vantrel::PlatformInfo::setSocialPlatform("GP");
  connector->call(buy("pack"), nullptr);
  // The batched purchase must be finished before the count is taken, or its request could be
  // mistaken for the check.
  pump([&] { return idle(); });
  const auto before = server->count();
  server->script(R"({"response":{"completed":true}})");
  api->verifyPurchase("gems_10", "RECEIPT-SECRET-2");
  ASSERT_TRUE(pump([&] { return idle() && api->lastResult() == "orderSuccess"; }));
  ASSERT_EQ(server->count(), before + 1);
  EXPECT_NE(server->received().at(before).call, "commands");

  // Offline the check is never sent and the purchase is not confirmed.
  goOnline(false);
  const auto offline = server->count();
  // The same object still holds orderSuccess from the check above, so orderError shows that the
  // offline attempt replaced it.
  api->verifyPurchase("gems_10", "RECEIPT-SECRET-3");
  pump([&] { return idle(); });
  EXPECT_EQ(api->lastResult(), "orderError");
  // A product the store tells nothing of fails the same way.
  api->verifyPurchase("unknown", "RECEIPT-SECRET-4");
  EXPECT_EQ(api->lastResult(), "orderError");
  // Lets a few frames pass so that a request sent late would still be counted.
  frames(3);
  EXPECT_EQ(server->count(), offline);

  // The logged form hides the receipt.
  MethodBillingVerificatePurchase check("gems_10", "RECEIPT-SECRET-5", {1, "USD"});
  // Searches for the start of the receipt only, so a shortened receipt in the text would be found
  // as well.
  EXPECT_EQ(check.toString().find("RECEIPT-SECRET"), std::string::npos) << check.toString();
}

TEST_F(BillingCalls, ParametersOfTheShopCalls) {
  Value shop = Value::map();
  MethodBillingGetMobileShopData("FB", 2).addParamsIntoDictionary(shop);
  // Compares the whole text, which pins the default values as well as the order of the keys.
  EXPECT_EQ(text(shop), R"({"network":"FB", "sale":false, "testAB":2, "profileType":1, "user_currency":"USD", )"
                        R"("currency_offset":100, "usd_exchange":1, "usd_exchange_inverse":1})");
  shop = Value::map();
  MethodBillingGetMobileShopData("FB", 2, true, "RUB", 10, 1.1f, 0.9f, 3).addParamsIntoDictionary(shop);
  // Widening 1.1f to double gives about 1.10000002, which is not equal to 1.1. The factor must
  // therefore be converted by way of its short decimal form.
  EXPECT_EQ(shop["usd_exchange"].toNumber(), 1.1) << "a 32-bit factor sent as its own short number";
  EXPECT_EQ(shop["usd_exchange_inverse"].toNumber(), 0.9);
  EXPECT_EQ(MethodBillingGetMobileShopData("FB", 2).maxTries(), 5);

  Value cancel = Value::map();
  MethodBillingCancelPayment().addParamsIntoURLVariables(cancel);
  // The time changes from run to run, so only the first 8 characters are compared, and the size
  // check rules out further keys.
  EXPECT_EQ(text(cancel).substr(0, 8), R"({"time":)");
  EXPECT_EQ(cancel.size(), 1u) << "only the common time";

  // The configuration is a single shared object, so it has to be set before the calls below write
  // their parameters.
  vantrel::ApplicationConfig::getInstance()->init(Value::map({{"mobile", false}, {"version", "7"}}));
  Value start = Value::map();
  MethodBiliingStartTransaction(json(R"({"item":"pack","goal":3})")).addParamsIntoURLVariables(start);
  EXPECT_EQ(start["data"].toString(), R"({"item":"pack", "goal":3})");
  EXPECT_FALSE(start.has("fl_ver"));

  // The key is the parameter that carries the payload: three of the calls share fb_request, the
  // other two have names of their own.
  const struct {
    std::shared_ptr<vantrel::net::Method> call;
    const char* name;
    const char* key;
  } checks[] = {
      {std::make_shared<MethodShopCheckFbPayment>("FB", "SIGNED-RQ"), "user.checkFbPayment", "fb_request"},
      {std::make_shared<MethodShopCheckOkPayment>("OK", "SIGNED-RQ"), "user.checkOkPayment", "fb_request"},
      {std::make_shared<MethodShopCheckVkPayment>("VK", "SIGNED-RQ"), "user.checkVkPayment", "fb_request"},
      {std::make_shared<MethodShopCheckYmPayment>("YM", "order-1"), "user.checkYmPayment", "order_id"},
      {std::make_shared<MethodShopCheckFbInstantPayment>("FBI", "SIGNED-RQ"), "user.checkFbInstantPayment",
       "signedRequest"},
  };
  for (const auto& check : checks) {
    SCOPED_TRACE(check.name);
    EXPECT_EQ(check.call->method(), check.name);
    EXPECT_EQ(check.call->maxTries(), 5);
    Value params = Value::map();
    check.call->addParamsIntoURLVariables(params);
    EXPECT_TRUE(params.has(check.key));
    EXPECT_FALSE(params.has("fl_ver"));
    // The signed request has to reach the parameters but must not appear in the text form of the
    // call.
    EXPECT_EQ(check.call->toString().find("SIGNED-RQ"), std::string::npos);
  }
}

}  // namespace
}  // namespace servercalls
