#pragma once
#include <memory>
#include <string>

#include "foundation/Object.h"

namespace lumen::textures {
class TextureAtlas;
}

namespace vantrel::loader {

class ExtLumenFactory;

// A loaded graphics library ("GFX"): the armature factory of its bundle,
// none until the bundle has been read.
class AssetsLibrary : public foundation::Object {
 public:
  ~AssetsLibrary() override;

  ExtLumenFactory* getFactory() const { return _factory.get(); }
  const std::shared_ptr<ExtLumenFactory>& factoryPtr() const { return _factory; }
  void setFactory(std::shared_ptr<ExtLumenFactory> factory) { _factory = std::move(factory); }
  // The factory's atlas registered under id as a display-list atlas; none
  // without a factory or such an atlas.
  std::shared_ptr<lumen::textures::TextureAtlas> getRigTextureAtlas(const std::string& id) const;

 private:
  std::shared_ptr<ExtLumenFactory> _factory;
};

}  // namespace vantrel::loader
