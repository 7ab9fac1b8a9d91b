#pragma once
#include <map>
#include <memory>
#include <string>

#include "animation/textures/ITextureAtlas.h"
#include "display/textures/TextureAtlas.h"

namespace host::zlib {
class IDataInput;
}

namespace rig::textures {

// The display-list atlas of one skeleton bundle, read from its atlas data.
// Each region name yields one shared sub-texture.
class LumenTextureAtlas : public lumen::textures::TextureAtlas, public ITextureAtlas {
 public:
  // A malformed atlas stream throws the reader's error; no regions are added.
  LumenTextureAtlas(TexturePtr texture, host::zlib::IDataInput* textureAtlasRawData, bool isDifferentConfig = false);
  ~LumenTextureAtlas() override;

  void dispose() override;
  TexturePtr getTexture(const std::string& name) const override;
  const foundation::geom::Rectangle* getRegion(const std::string& name) const override {
    return lumen::textures::TextureAtlas::getRegion(name);
  }
  const std::string& name() const override { return _name; }
  virtual void parseData(host::zlib::IDataInput* textureAtlasRawData);

 protected:
  mutable std::map<std::string, TexturePtr, std::less<>> _subTextureDic;
  bool _isDifferentConfig = false;
  float _scale = 1;
  std::string _name;
};

}  // namespace rig::textures
