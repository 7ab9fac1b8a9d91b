/*
 * Fills the atlas with named regions while it is constructed, then serves sub-textures by name
 * through a cache that dispose empties.
 */
#include "animation/textures/LumenTextureAtlas.h"

#include "animation/objects/DataParser.h"
#include "animation/textures/TextureData.h"
#include "display/textures/LumenTexture.h"
#include "foundation/ValueMap.h"

namespace rig::textures {

LumenTextureAtlas::LumenTextureAtlas(TexturePtr texture, host::zlib::IDataInput* textureAtlasRawData,
                                     bool isDifferentConfig)
    : lumen::textures::TextureAtlas(std::move(texture)) {
  // Without a texture the scale stays 1 and the flag stays false, whatever was passed. With a
  // texture of scale 2, the parser gets 2 if the flag is set and 1 if not.
  if (mAtlasTexture) {
    _scale = mAtlasTexture->scale();
    _isDifferentConfig = isDifferentConfig;
  }
  // Must follow the scale setup. Called from a constructor, it runs this class's parseData even if
  // a subclass overrides it.
  parseData(textureAtlasRawData);
}

LumenTextureAtlas::~LumenTextureAtlas() = default;

void LumenTextureAtlas::parseData(host::zlib::IDataInput* textureAtlasRawData) {
  foundation::ValueMapPtr entries =
      objects::DataParser::parseTextureAtlasData(textureAtlasRawData, _isDifferentConfig ? _scale : 1);
  if (!entries) return;
  if (const foundation::Value* name = entries->find("__name")) {
    if (name->isString()) _name = name->asString();
    // Removed before the loop so that the atlas name is not taken for a region.
    entries->erase("__name");
  }
  for (const auto& [key, value] : *entries) {
    auto data = std::dynamic_pointer_cast<TextureData>(value.asObject());
    if (!data) continue;
    // Regions go in upright: the entry's rotated flag is not applied.
    addRegion(key, data->region, data->frame ? &*data->frame : nullptr, false);
  }
}

LumenTextureAtlas::TexturePtr LumenTextureAtlas::getTexture(const std::string& name) const {
  auto it = _subTextureDic.find(name);
  if (it != _subTextureDic.end()) return it->second;
  TexturePtr texture = lumen::textures::TextureAtlas::getTexture(name);
  // A miss is not cached, so a region added later under that name can still be found.
  if (texture) _subTextureDic.emplace(name, texture);
  return texture;
}

void LumenTextureAtlas::dispose() {
  lumen::textures::TextureAtlas::dispose();
  for (auto& [key, texture] : _subTextureDic) texture->dispose();
  _subTextureDic.clear();
}

}  // namespace rig::textures
