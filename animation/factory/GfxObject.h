#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace host::zlib {
class IDataInput;
}

namespace rig::factory {

// One skeleton bundle ready for reading: the skeleton and atlas streams and
// the atlas picture (a display-list texture or a NativeTextureContent).
class GfxObject {
 public:
  std::shared_ptr<host::zlib::IDataInput> skeletonData;
  std::shared_ptr<host::zlib::IDataInput> textureData;
  std::shared_ptr<foundation::Object> textureAtlas;

  // Raw AMF3 bytes (not compressed) as the skeleton or atlas stream.
  void skeletonDataFromAmf(std::vector<std::uint8_t> bytes);
  void textureDataFromAmf(std::vector<std::uint8_t> bytes);
};

}  // namespace rig::factory
