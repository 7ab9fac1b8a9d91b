/*
 * Builds the parameters of the shop and payment calls and, for two of them, the reply given
 * without the server. Constructors capture what will be sent, and addParamsIntoDictionary later
 * copies it into the request map, adding signatures or JSON text where a call needs them. While
 * online, emulateServerResponse normally returns an empty response. Offline, a purchase for game
 * currency is carried out in the local store, while a store receipt gets the no-internet reply.
 */
#include "vantrel/net/methods/BillingMethods.h"

#include <string>

#include "foundation/Cc.h"
#include "foundation/NumberText.h"
#include "foundation/misc/JsonCodec.h"
#include "foundation/misc/Md5Extension.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/LocalShopProcessor.h"
#include "vantrel/domain/M3LocalUserDataProcessor.h"
#include "vantrel/domain/M3LocalUserProcessor.h"
#include "vantrel/domain/UserLocalTimestamp.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/net/ApiErrorCodes.h"
#include "vantrel/net/SignatureUtil.h"

namespace vantrel::net::methods {

namespace {
using foundation::Value;

// A 32-bit factor as the number its shortest text names (1.1, not 1.10000002).
double floatNumber(float value) { return std::stod(foundation::floatToString(value)); }

// The local currency, boosters and lives after a purchase.
Value localMaps(domain::M3LocalUserDataProcessor& store) {
  return Value::map({{"currency", store.m3User()->getCurrency()},
                     {"boosters", store.m3User()->getBoosters()},
                     {"lives", store.m3User()->getLives()}});
}
}  // namespace

// "billing.getMobileShopData"

MethodBillingGetMobileShopData::MethodBillingGetMobileShopData(std::string network, std::int32_t testAB, bool sale,
                                                               std::optional<std::string> currency,
                                                               std::int32_t delimiter, float usdExchange,
                                                               float usdExchangeInverse, std::int32_t profileType)
    : Method("billing.getMobileShopData"),
      _sale(sale),
      _currency(currency.value_or("USD")),
      _profileType(profileType),
      _delimiter(delimiter),
      _usdExchange(usdExchange),
      _usdExchangeInverse(usdExchangeInverse) {
  _maxTries = 5;
  _params = std::make_shared<MethodParams>();
  // These two values live in the shared MethodParams object rather than in fields of this class,
  // and addParamsIntoDictionary reads them back from there.
  _params->network = std::move(network);
  _params->testAB = testAB;
}

void MethodBillingGetMobileShopData::addParamsIntoDictionary(Value& map) {
  map.set("network", _params->network.value_or(""));
  map.set("sale", _sale);
  map.set("testAB", _params->testAB);
  map.set("profileType", _profileType);
  map.set("user_currency", _currency);
  map.set("currency_offset", _delimiter);
  map.set("usd_exchange", floatNumber(_usdExchange));
  map.set("usd_exchange_inverse", floatNumber(_usdExchangeInverse));
}

// "billing.startTransaction"

MethodBiliingStartTransaction::MethodBiliingStartTransaction(Value transactionParams)
    : Method("billing.startTransaction"), _transactionParams(std::move(transactionParams)) {
  disableVersionCheck();
}

void MethodBiliingStartTransaction::addParamsIntoDictionary(Value& map) {
  // The parameters travel as one JSON text inside the field, not as a nested map; when encoding
  // yields nothing, the text "null" is sent.
  map.set("data", misc::JsonCodec::jsonEncode(_transactionParams).value_or("null"));
}

// "billing.buyItem"

MethodBillingBuyItem::MethodBillingBuyItem(const domain::BillingItem& item, const Value& transactionParams)
    : Method("billing.buyItem"),
      _item(item.nameItem()),
      _place(transactionParams["state"].toString()),
      _goal(foundation::numberToString(transactionParams["goal"].toNumber(0))),
      _level(transactionParams["level"].toInt()),
      _attempt(transactionParams["attempt"].toInt()),
      _time(domain::UserLocalTimestamp::serverTimeMs()),
      _extraParams(item.getClientParams()) {
  // Signed once, with the time captured at construction, so filling the map again sends the same
  // time and signature. The order is item, place, goal, level, attempt, time: place "map", goal 3,
  // level 12 and attempt 2 sign the item name followed by "map3122", the time and the salt. Goal
  // is signed and sent as text, "0" when it has no number.
  _sig = SignatureUtil::make({Value(_item), Value(_place), Value(_goal), Value(_level), Value(_attempt), Value(_time)});
}

void MethodBillingBuyItem::addParamsIntoDictionary(Value& map) {
  map.set("item", _item);
  map.set("place", _place);
  map.set("goal", _goal);
  map.set("level", _level);
  map.set("attempt", _attempt);
  map.set("time", _time);
  // The extra parameters follow only when the item supplied a map, again as JSON text, with "{}"
  // if encoding fails.
  map.set("sig", _sig);
  if (_extraParams.isMap()) map.set("additional_params", misc::JsonCodec::jsonEncode(_extraParams).value_or("{}"));
}

ServerResponse MethodBillingBuyItem::emulateServerResponse() {
  // Online the purchase is left to the server and the local shop stays untouched. Offline it needs
  // the store, its user and its shop; if one is absent there is no local answer.
  if (isOnline()) return {};
  domain::M3LocalUserDataProcessor* store = domain::M3LocalUserDataProcessor::getInstance();
  if (!store || !store->m3User() || !store->shop()) return {};
  // Nothing bought (an unknown item, too few coins) is no completed purchase.
  const bool bought = store->shop()->buy(_item);
  // Must come after buy(), so that the currency, boosters and lives in the reply show its effect.
  Value answer = localMaps(*store);
  answer.set("completed", bought);
  return makeResponse(answer);
}

// The store receipt check

MethodBillingVerificatePurchase::MethodBillingVerificatePurchase(std::string productId, std::string receipt,
                                                                 const host::system::StoreProductMeta& meta)
    : Method(""),
      _platform(PlatformInfo::getSocialPlatform()),
      _productId(std::move(productId)),
      _receipt(std::move(receipt)),
      _userPrice(foundation::numberToString(meta.localizedPrice)),
      _userCurrency(meta.currencyCode) {
  // The base was constructed with an empty method name; the platform code fills it in here. With
  // no match it stays empty, and that is what unsupported() tests.
  if (_platform == "GP") _method = GOOGLE_METHOD;
  else if (_platform == "APPSTORE") _method = IOS_METHOD;
  else if (_platform == "AM") _method = AMAZON_METHOD;
  else Cc::errorch("billing", "Unssuported verificate platform: " + _platform);
  disableVersionCheck();
}

// The signed text is token, product id, receipt and salt, in that order and without separators:
// token "T", product "gems" and receipt "R" give "TgemsR" followed by the salt.
void MethodBillingVerificatePurchase::addParamsIntoDictionary(Value& map) {
  map.set("item", _productId);
  map.set("receipt", hidden(_receipt));
  map.set("userPrice", _userPrice);
  map.set("userCurrency", _userCurrency);
  // Over the session token (which the request builder put first), the
  // product and the receipt; never shown in a log.
  if (!__isExecutionToString)
    map.set("sig", misc::Md5Extension::encode(map["token"].toString() + _productId + _receipt + SignatureUtil::salt()));
  else
    map.set("sig", "(...)");
}

ServerResponse MethodBillingVerificatePurchase::emulateServerResponse() {
  // Tested before the connection, because without a method name there is nothing to send even
  // online. The reason is plain text here, not a map with a code, so isGranted() returns false for
  // this reply.
  if (unsupported()) {
    skipRequest();
    return makeResponse(Value::map({{"completed", false}, {"reason", "Unssuported verificate platform: " + _platform}}));
  }
  // The device does not judge a receipt itself: online the server decides, offline the request is
  // skipped.
  if (isOnline()) return {};
  skipRequest();
  return makeResponse(ApiConnector::getInstance()->makeNoInternetResponse());
}

// A receipt that was already processed counts as granted, so repeating the check after a lost
// reply still succeeds. For example, completed false with a reason map holding code 705 gives
// true, while a reason that is only text gives false.
bool MethodBillingVerificatePurchase::isGranted(const ServerResponse& reply) {
  const Value& response = reply["response"];
  if (!response.isMap()) return false;
  if (response["completed"].toBool()) return true;
  const Value& reason = response["reason"];
  return reason.isMap() && reason["code"].toInt() == ApiErrorCodes::IN_APP_VERIFICATION_PURCHASE_ALREADY_PROCESSED;
}

// The social networks' payment checks

MethodShopCheckPayment::MethodShopCheckPayment(std::string name, std::string network, std::string key,
                                               std::string request)
    : Method(std::move(name)), _network(std::move(network)), _key(std::move(key)), _request(std::move(request)) {
  _maxTries = 5;
}

void MethodShopCheckPayment::addParamsIntoDictionary(Value& map) {
  // The second field's name comes from the subclass, and the same name decides whether its value
  // is wrapped by hidden().
  map.set("network", _network);
  // Signed payment requests stay out of the logs; an order id is no secret.
  map.set(_key, _key == "order_id" ? Value(_request) : hidden(_request));
}

}  // namespace vantrel::net::methods
