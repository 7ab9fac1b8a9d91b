#pragma once
#include <memory>
#include <string>

#include "animation/objects/amfReader/IAmfReaderProcessor.h"
#include "foundation/ValueMap.h"

namespace rig::objects::amfReader {
class AmfReader;
}
namespace rig::textures {
class TextureData;
}

namespace rig::objects::amfReader::atlas {

// Reads an atlas file's root into a map: "__name" the atlas name, every
// other key a TextureData.
class AtlasRootReader : public IAmfReaderProcessor {
 public:
  explicit AtlasRootReader(AmfReader* reader) : _reader(reader) {}

  void onKeyFound(const std::string& key) override;
  void onArrayFound(std::int32_t length) override;
  const foundation::ValueMapPtr& getData() const { return textureAtlasData; }

  foundation::ValueMapPtr textureAtlasData = std::make_shared<foundation::ValueMap>();

 private:
  void storeTexture(const std::string& name, std::shared_ptr<textures::TextureData> texture);

  AmfReader* _reader;
  std::string _name;
  bool _listComing = false;
};

}  // namespace rig::objects::amfReader::atlas
