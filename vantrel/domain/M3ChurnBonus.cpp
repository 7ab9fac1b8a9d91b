/*
 * Keeps the count of remaining bonuses and their bonus-level limit in step with the preferences
 * store: construction reads them, and activating or using a bonus writes them back at once.
 */
#include "vantrel/domain/M3ChurnBonus.h"

#include "foundation/Cc.h"
#include "vantrel/domain/LocalData.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/location/LocationManager.h"

namespace vantrel::domain {

M3ChurnBonus::M3ChurnBonus(M3User* user) : _data(LocalData::getSharedInstance()), _m3User(user) { readLocalData(); }

M3ChurnBonus::~M3ChurnBonus() = default;

void M3ChurnBonus::readLocalData() {
  const auto data = _data.lock();
  // The store may already be gone; the members then keep their values.
  if (!data) return;
  bonusesLeft = data->getInt(KEY_LEFT);
  onlyBonusLevels = data->getInt(KEY_ONLY_BONUS) == 1;
}

void M3ChurnBonus::writeLocalData() {
  const auto data = _data.lock();
  if (!data) return;
  data->setInt(KEY_LEFT, bonusesLeft);
  data->setInt(KEY_ONLY_BONUS, onlyBonusLevels ? 1 : 0);
  data->manualFlush();
}

void M3ChurnBonus::activate() {
  Cc::logch("ChurnBonus", "Activated");
  bonusesLeft = BONUS_LEVELS;
  // Without a user, or when the last opened location does not exist, bonuses are limited to bonus
  // levels.
  onlyBonusLevels = !(_m3User && location::LocationManager::isLocationExist(_m3User->findLastOpenedLocation()));
  writeLocalData();
}

void M3ChurnBonus::useBonus() {
  Cc::logch("ChurnBonus", "Used");
  --bonusesLeft;
  writeLocalData();
}

}  // namespace vantrel::domain
