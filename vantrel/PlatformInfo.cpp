#include "vantrel/PlatformInfo.h"

#include <utility>

#include "host/system/SystemMemory.h"

namespace vantrel {

std::string& PlatformInfo::socialPlatform() {
  static std::string value;
  return value;
}

const std::string& PlatformInfo::getSocialPlatform() { return socialPlatform(); }

void PlatformInfo::setSocialPlatform(std::string value) { socialPlatform() = std::move(value); }

int PlatformInfo::getSystemMemorySize() { return host::system::SystemMemory::megabytes(); }

}  // namespace vantrel
