#include "vantrel/PlatformInfo.h"

#include <utility>

namespace vantrel {

std::string& PlatformInfo::socialPlatform() {
  static std::string value;
  return value;
}

const std::string& PlatformInfo::getSocialPlatform() { return socialPlatform(); }

void PlatformInfo::setSocialPlatform(std::string value) { socialPlatform() = std::move(value); }

}  // namespace vantrel
