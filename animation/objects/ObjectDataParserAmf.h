#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "foundation/ValueMap.h"

namespace host::zlib {
class IDataInput;
}

namespace rig::objects {

class RigData;

// The parse entries for skeleton and atlas files. A malformed file throws
// (AmfFormatError, or the source's InputError) and yields nothing.
class ObjectDataParserAmf {
 public:
  static std::shared_ptr<RigData> parseSkeletonDataInput(host::zlib::IDataInput& input);
  // The bytes as they are, without decompression.
  static std::shared_ptr<RigData> parseSkeletonDataBytes(std::span<const std::uint8_t> bytes);
  // "__name" gives the atlas name, every other key a rig::textures::TextureData.
  static foundation::ValueMapPtr parseTextureAtlasDataFromInput(host::zlib::IDataInput& input, float scale = 1);
  static foundation::ValueMapPtr parseTextureAtlasDataFromBytes(std::span<const std::uint8_t> bytes, float scale = 1);

  static std::shared_ptr<RigData> tempRigData;
};

}  // namespace rig::objects
