#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/events/EventDispatcher.h"

namespace host::zlib {
class IDataInput;
}

namespace rig::objects {

// Carries one skeleton's sources while the factory registers it with its
// atlas; the factory listens for "complete" on it.
class DecompressedData : public foundation::events::EventDispatcher {
 public:
  virtual void dispose();
  virtual void parseTextureAtlasBytes() {}
  virtual void loaderCompleteHandler() {}

  std::string name;
  std::string textureBytesDataType;
  std::shared_ptr<host::zlib::IDataInput> rigData;
  std::shared_ptr<host::zlib::IDataInput> textureAtlasData;
  std::vector<std::uint8_t> textureAtlasBytes;
  // The atlas image; typed by the display layer that draws it.
  std::shared_ptr<foundation::Object> textureAtlas;
};

}  // namespace rig::objects
