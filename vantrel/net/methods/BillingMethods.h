/*
 * Declares the shop and payment calls as Method subclasses that override the hooks filling the
 * request map and, in two classes, the hook that answers locally. Values are taken in by the
 * constructors and stay unchanged in the fields until the map is filled. The social payment checks
 * share one base class and differ in call name and in the field that carries the request. Where
 * addVersionParamsIntoDictionary is overridden with an empty body, that hook adds nothing to the
 * request.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "host/system/StoreProducts.h"
#include "vantrel/net/Method.h"

namespace vantrel::domain {
// Used here only by reference, so the declaration is enough; the full type is included in the
// .cpp.
class BillingItem;
}

namespace vantrel::net::methods {

// The shop: shop data, special offers, purchases for game currency, the
// steps of a real-money purchase, the store receipt check and the social
// networks' payment checks.

class MethodBillingGetMobileShopData : public Method {
 public:
  // An omitted currency becomes "USD". Network and testAB have no field below because the
  // constructor stores them in the shared _params.
  MethodBillingGetMobileShopData(std::string network, std::int32_t testAB, bool sale = false,
                                 std::optional<std::string> currency = std::nullopt, std::int32_t delimiter = 100,
                                 float usdExchange = 1.0f, float usdExchangeInverse = 1.0f, std::int32_t profileType = 1);
  void addParamsIntoDictionary(foundation::Value& map) override;

 private:
  bool _sale;
  std::string _currency;
  std::int32_t _profileType;
  // Sent under the name currency_offset.
  std::int32_t _delimiter;
  // Kept as floats, but sent as the doubles that their shortest decimal texts name.
  float _usdExchange, _usdExchangeInverse;
};

// Sends the item name alone and overrides no local answer.
class MethodBillingUseSpecialOffer : public Method {
 public:
  explicit MethodBillingUseSpecialOffer(std::string item) : Method("billing.useSpecialOffer"), _item(std::move(item)) {}
  void addParamsIntoDictionary(foundation::Value& map) override { map.set("item", _item); }

 private:
  std::string _item;
};

// Has no fields and adds no parameters of its own.
class MethodBillingCancelPayment : public Method {
 public:
  MethodBillingCancelPayment() : Method("billing.cancelPayment") {}
  void addVersionParamsIntoDictionary(foundation::Value&) override {}
};

// Keeps the transaction as a Value and encodes it to JSON only when the request map is filled.
class MethodBiliingStartTransaction : public Method {
 public:
  explicit MethodBiliingStartTransaction(foundation::Value transactionParams);
  void addParamsIntoDictionary(foundation::Value& map) override;

 private:
  foundation::Value _transactionParams;
};

class MethodBillingBuyItem : public Method {
 public:
  // The item is read during construction and the reference is not kept, so it need not outlive the
  // constructor.
  MethodBillingBuyItem(const domain::BillingItem& item, const foundation::Value& transactionParams);
  void addParamsIntoDictionary(foundation::Value& map) override;
  ServerResponse emulateServerResponse() override;

 private:
  std::string _item, _place, _goal;
  std::int32_t _level, _attempt;
  // Server time in milliseconds; a value such as 1700000000000 does not fit the 32-bit integers
  // used for level and attempt.
  double _time;
  // Covers the six fields above as they were at construction; changing one of them later would
  // require signing again.
  std::string _sig;
  foundation::Value _extraParams;
};

class MethodBillingVerificatePurchase : public Method {
 public:
  // The constructor picks one of these names by platform code: GP, APPSTORE or AM, in this order.
  static constexpr const char* GOOGLE_METHOD = "googlePlay.verifyPurchase";
  static constexpr const char* IOS_METHOD = "appStore.verifyPurchase";
  static constexpr const char* AMAZON_METHOD = "amazonAppStore.verifyPurchase";

  // Only the localized price and the currency code are taken from meta, the price as text.
  MethodBillingVerificatePurchase(std::string productId, std::string receipt, const host::system::StoreProductMeta& meta);
  bool wrapInCommand() const override { return false; }
  std::string apiDomain() const override { return "billing"; }
  void addVersionParamsIntoDictionary(foundation::Value&) override {}
  void addParamsIntoDictionary(foundation::Value& map) override;
  ServerResponse emulateServerResponse() override;
  // The store's platform names none of the three stores: the check fails
  // at once, it is never sent.
  bool unsupported() const { return _method.empty(); }
  // The server granted the purchase, or had processed it before (code 705).
  static bool isGranted(const ServerResponse& reply);

 private:
  // Kept after the method is chosen because the refusal for an unsupported platform names it in
  // its reason.
  std::string _platform;
  std::string _productId, _receipt, _userPrice, _userCurrency;
};

// "user.checkFbPayment", "user.checkOkPayment", "user.checkVkPayment",
// "user.checkYmPayment" and "user.checkFbInstantPayment".
class MethodShopCheckPayment : public Method {
 public:
  // The key is the name of the request field that will carry the last argument, not a secret or a
  // lookup key.
  MethodShopCheckPayment(std::string name, std::string network, std::string key, std::string request);
  void addVersionParamsIntoDictionary(foundation::Value&) override {}
  void addParamsIntoDictionary(foundation::Value& map) override;

 private:
  std::string _network, _key, _request;
};
class MethodShopCheckFbPayment : public MethodShopCheckPayment {
 public:
  MethodShopCheckFbPayment(std::string network, std::string fbRequest)
      : MethodShopCheckPayment("user.checkFbPayment", std::move(network), "fb_request", std::move(fbRequest)) {}
};
// Shares the field name fb_request with the Fb and Vk checks; the call name tells them apart.
class MethodShopCheckOkPayment : public MethodShopCheckPayment {
 public:
  MethodShopCheckOkPayment(std::string network, std::string fbRequest)
      : MethodShopCheckPayment("user.checkOkPayment", std::move(network), "fb_request", std::move(fbRequest)) {}
};
class MethodShopCheckVkPayment : public MethodShopCheckPayment {
 public:
  MethodShopCheckVkPayment(std::string network, std::string fbRequest)
      : MethodShopCheckPayment("user.checkVkPayment", std::move(network), "fb_request", std::move(fbRequest)) {}
};
// The key "order_id" also makes the base send the value without hidden(), so renaming it would
// change more than the field.
class MethodShopCheckYmPayment : public MethodShopCheckPayment {
 public:
  MethodShopCheckYmPayment(std::string network, std::string orderId)
      : MethodShopCheckPayment("user.checkYmPayment", std::move(network), "order_id", std::move(orderId)) {}
};
// Its field is named signedRequest, unlike the fb_request of the other signed checks.
class MethodShopCheckFbInstantPayment : public MethodShopCheckPayment {
 public:
  MethodShopCheckFbInstantPayment(std::string network, std::string signedRequest)
      : MethodShopCheckPayment("user.checkFbInstantPayment", std::move(network), "signedRequest",
                               std::move(signedRequest)) {}
};

}  // namespace vantrel::net::methods
