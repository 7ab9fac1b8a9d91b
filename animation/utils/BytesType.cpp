#include "animation/utils/BytesType.h"

namespace rig::utils {

std::string BytesType::getType(std::span<const std::uint8_t> bytes) {
  // Four bytes decide; a shorter block is of no known kind.
  if (bytes.size() < 4) return "";
  const std::uint8_t b0 = bytes[0], b1 = bytes[1], b2 = bytes[2];
  if (b0 == 0x89 && b1 == 'P' && b2 == 'N' && bytes[3] == 'G') return PNG;
  if (b0 == 0xFF) return JPG;
  if (b0 == 'A' && b1 == 'T' && b2 == 'F') return ATF;
  if ((b0 == 'C' || b0 == 'F' || b0 == 'Z') && b1 == 'W' && b2 == 'S') return SWF;
  if (b0 == 'P' && b1 == 'K') return ZIP;
  return "";
}

}  // namespace rig::utils
