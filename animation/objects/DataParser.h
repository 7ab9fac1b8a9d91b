#pragma once
#include <memory>

#include "foundation/ValueMap.h"

namespace host::zlib {
class IDataInput;
}

namespace rig::objects {

class RigData;

// The doors through which skeleton and atlas data enter: a byte source is
// parsed, anything else (none) gives null.
class DataParser {
 public:
  static std::shared_ptr<RigData> parseData(host::zlib::IDataInput* rawData);
  static foundation::ValueMapPtr parseTextureAtlasData(host::zlib::IDataInput* textureAtlasData, float scale = 1);
};

}  // namespace rig::objects
