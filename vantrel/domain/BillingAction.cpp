/*
 * Turns a sale record into typed fields, links it to its catalogue item, and decides whether the
 * sale can be offered and in which dialog. Each parse starts from a full reset, so no field of an
 * earlier record survives. The two subclasses fill the item without a record and leave the id at
 * 0, which is what keeps them unavailable.
 */
#include "vantrel/domain/BillingAction.h"

#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/ConfigValues.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/TimeUtil.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::domain {

BillingAction::BillingAction(const foundation::Value& data) { BillingAction::parse(data); }

BillingAction::~BillingAction() = default;

void BillingAction::reset() {
  _actionId = 0;
  _actionType = UNDEFINED;
  _item.clear();
  _expires = 0;
  _itemInfo.reset();
  data = foundation::Value();
}

void BillingAction::parse(const foundation::Value& record) {
  reset();
  if (!record.isMap()) return;
  // The reset above has already emptied data, so the argument must not refer to this object's own
  // data member.
  data = record;
  _actionId = ConfigValues::integer(record, "actionId");
  // Shop names may come as numbers.
  const foundation::Value& item = record["itemId"];
  _item = item.isString() ? item.asString() : item.isNumber() ? item.toString() : std::string();
  _actionType = ConfigValues::text(record, "actionType");
  _expires = ConfigValues::number(record, "expires");
  // The catalogue is consulted only now, so it must be filled before the record is parsed; a later
  // catalogue load does not update this pointer.
  _itemInfo = _item.empty() ? nullptr : BillingItemManager::getItemById(_item);
}

bool BillingAction::available(double serverTimeMs) const {
  if (!_itemInfo || !_itemInfo->isAvaliable()) return false;
  // The end moment itself counts as over: with an expiry of 5000, a server time of 4999 passes and
  // 5000 does not.
  if (_expires > 0 && !((_expires - serverTimeMs) / 1000 > 0)) return false;
  return _actionId > 0;
}

bool BillingAction::available() const {
  auto* repository = M3Repository::getInstance();
  TimeUtil* time = repository ? repository->timeUtil() : nullptr;
  // Without a repository or its time util, the device clock stands in for server time.
  return available(time ? time->serverTimeMs() : TimeUtil::localTime());
}

std::string BillingAction::windowName() const {
  const std::string candidate = isPaymentAction() || isUniversalAction() ? SPECIAL_OFFER_WINDOW : "";
  auto* repository = M3Repository::getInstance();
  auto* dialogs = repository ? repository->dialogManager() : nullptr;
  if (!candidate.empty() && dialogs && dialogs->hasWindow(candidate)) return candidate;
  return WINTER_SALE_WINDOW;
}

FakeBillingAction::FakeBillingAction(const std::shared_ptr<BillingItem>& item) {
  _itemInfo = item;
  _item = item ? item->nameItem() : std::string();
  _actionType = SPECIAL_OFFER;
}

NewPlayerPromoBillingAction::NewPlayerPromoBillingAction() {
  // Replaces the inherited "Undefined", so actionType is empty for this offer.
  _actionType.clear();
  NewPlayerPromoBillingAction::parse(foundation::Value());
}

void NewPlayerPromoBillingAction::parse(const foundation::Value&) {
  _itemInfo = BillingItemManager::getNewPayerPromotionOffer();
  _item = _itemInfo ? _itemInfo->nameItem() : std::string();
}

}  // namespace vantrel::domain
