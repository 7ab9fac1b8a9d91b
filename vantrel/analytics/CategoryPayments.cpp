/*
 * Filters booster purchase reports through a flag that all callers share, so the order of calls
 * decides what is sent.
 */
#include "vantrel/analytics/CategoryPayments.h"

#include "vantrel/analytics/Analytics.h"
#include "vantrel/analytics/CategoryBooster.h"

namespace vantrel::analytics {

void CategoryPayments::sendBuyBoosterEvent(const std::string& event, bool isBoosterShop) {
  // Calls flagged true, false, false send the first two events and drop the third.
  if (isBoosterShop || _lastBoosterShop) Analytics::trackDesign(event, 1, CategoryBooster::area);
  _lastBoosterShop = isBoosterShop;
}

}  // namespace vantrel::analytics
