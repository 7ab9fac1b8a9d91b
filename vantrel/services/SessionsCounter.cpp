/*
 * Raises a stored launch counter at most once per process run, guarded by a function-local flag
 * that resetRun clears.
 */
#include "vantrel/services/SessionsCounter.h"

#include "foundation/Cc.h"
#include "vantrel/domain/LocalData.h"

namespace vantrel::services {

namespace {
bool& counted() {
  static bool value = false;
  return value;
}
}  // namespace

void SessionsCounter::appStarted() {
  if (counted()) return;
  domain::LocalData* data = domain::LocalData::getInstance();
  if (!data) return;
  // Set only after the store is found, so a call made too early can be repeated later and still
  // count.
  counted() = true;
  const std::int32_t sessions = data->getInt(KEY) + 1;
  data->setInt(KEY, sessions);
  Cc::log("SessionsCounter : ", sessions);
}

std::int32_t SessionsCounter::count() {
  const domain::LocalData* data = domain::LocalData::getInstance();
  return data ? data->getInt(KEY) : 0;
}

void SessionsCounter::resetRun() { counted() = false; }

}  // namespace vantrel::services
