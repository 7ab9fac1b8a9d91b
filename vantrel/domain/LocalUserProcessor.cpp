/*
 * Edits the root fields of the user map it shares with the store, and raises userChanged so that
 * the next flush saves them. Without a user map the edits do nothing.
 */
#include "vantrel/domain/LocalUserProcessor.h"

#include "vantrel/domain/LocalUserDataProcessor.h"

namespace vantrel::domain {

using foundation::Value;

void LocalUserProcessor::markChanged() {
  if (_dataProcessor) _dataProcessor->userChanged = true;
}

void LocalUserProcessor::setUser(const Value& user) {
  _user = user;
  _currency = user["currency"];
}

bool LocalUserProcessor::updateFromResponse(const Value& updatedData) {
  if (!_user.isMap() || !updatedData.isMap()) return false;
  bool any = false;
  for (const std::string& field : getUserUpdateField()) {
    if (!updatedData.has(field)) continue;
    _user.set(field, updatedData[field]);
    any = true;
  }
  if (!any) return false;
  // The reply may have brought a new currency map; without this, addCoins would go on changing the
  // old one.
  _currency = _user["currency"];
  markChanged();
  return true;
}

void LocalUserProcessor::updateParam(const std::string& paramName, const Value& value) {
  if (!_user.isMap()) return;
  _user.set(paramName, value);
  markChanged();
}

void LocalUserProcessor::addCoins(std::int32_t count) {
  if (!_user.isMap()) return;
  if (!_currency.isMap()) {
    // A user made without a currency map still keeps the coins it earns.
    _currency = Value::map();
    _user.set("currency", _currency);
  }
  // The sum is made in double, so coins near the 32-bit limit do not overflow: 2147483647 plus 1
  // gives 2147483648.
  _currency.set("coins", _currency["coins"].toInt() + static_cast<double>(count));
  markChanged();
}

}  // namespace vantrel::domain
