/*
 * Stores 1 under the offline daily bonus key after a user sync, or does nothing without local
 * data.
 */
#include "vantrel/domain/DailyBonusHelper.h"

#include "vantrel/domain/LocalData.h"
#include "vantrel/domain/LocalDataConstants.h"

namespace vantrel::domain {

void DailyBonusHelper::onUserSynced() {
  if (LocalData* local = LocalData::getInstance()) local->setInt(LocalDataConstants::CAN_GET_DAILYBONUS_OFFLINE, 1);
}

}  // namespace vantrel::domain
