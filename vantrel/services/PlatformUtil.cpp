/*
 * Forwards each query to the host's data folder or device information, keeping no state, so
 * callers need not depend on the host classes.
 */
#include "vantrel/services/PlatformUtil.h"

#include "host/system/DataFolder.h"
#include "host/system/DeviceInfo.h"

namespace vantrel::services {

std::string PlatformUtil::internalPersistentDataPath() { return host::system::DataFolder::internalPath(); }

std::string PlatformUtil::standardPersistentDataPath() { return host::system::DataFolder::standardPath(); }

// Returns nothing itself; the identifier is read through advertisingIdentifier, whose result is
// empty when there is none to give.
void PlatformUtil::requestAdvertisingIdentifier() { host::system::DeviceInfo::requestAdvertisingId(nullptr); }

std::optional<std::string> PlatformUtil::advertisingIdentifier() { return host::system::DeviceInfo::advertisingId(); }

int PlatformUtil::platform() { return host::system::DeviceInfo::platform(); }

std::string PlatformUtil::version() { return host::system::DeviceInfo::version(); }

std::string PlatformUtil::deviceModel() { return host::system::DeviceInfo::deviceModel(); }

}  // namespace vantrel::services
