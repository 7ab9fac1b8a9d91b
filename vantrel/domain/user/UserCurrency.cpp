/*
 * Fills the balances from a map; any other kind of value leaves them as they were.
 */
#include "vantrel/domain/user/UserCurrency.h"

#include "vantrel/domain/ConfigValues.h"

namespace vantrel::domain::user {

void UserCurrency::parse(const foundation::Value& data) {
  if (!data.isMap()) return;
  _coins = ConfigValues::integer(data, "coins");
  _stars = ConfigValues::integer(data, "stars");
  _invites = ConfigValues::integer(data, "invites");
}

}  // namespace vantrel::domain::user
