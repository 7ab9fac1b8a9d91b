#pragma once
#include <memory>
#include <string>

#include "animation/objects/amfReader/BaseAmfReader.h"

namespace rig::textures {
class TextureData;
}

namespace rig::objects::amfReader::atlas {

// Reads one sub-texture record. One reader serves the whole list and keeps
// its fields between records, so a key a record leaves out keeps the
// previous record's value.
class AtlasSubTextureReader : public BaseAmfReader {
 public:
  explicit AtlasSubTextureReader(AmfReader* reader) : BaseAmfReader(reader) {}

  void onKeyFound(const std::string& key) override;
  void onArrayFound(std::int32_t length) override;
  const std::string& getTextureName() const { return _name; }
  std::shared_ptr<textures::TextureData> getTextureData() const;

 private:
  std::string _name;
  float _x = 0, _y = 0, _width = 0, _height = 0;
  float _frame_x = 0, _frame_y = 0, _frame_width = 0, _frame_height = 0;
  bool _rotated = false;
};

}  // namespace rig::objects::amfReader::atlas
