#pragma once
#include <cstdint>

namespace rig::objects::amfReader::skeleton {

// A duration in frames as the readers keep it, times 1,000; a count whose
// product leaves 32 bits ends the parse.
std::int32_t frameCountToStored(std::int32_t frames);

}  // namespace rig::objects::amfReader::skeleton
