#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/events/EventDispatcher.h"

namespace rig::objects {

class RigData;

// Kept for its interface: both operations do nothing and nothing calls them.
class DataSerializer : public foundation::events::EventDispatcher {
 public:
  static std::shared_ptr<std::vector<std::uint8_t>> compressDataToByteArray(const RigData*, const foundation::Object*,
                                                                            const std::vector<std::uint8_t>*) {
    return nullptr;
  }
  static std::shared_ptr<RigData> decompressData(const std::vector<std::uint8_t>&) { return nullptr; }
};

}  // namespace rig::objects
