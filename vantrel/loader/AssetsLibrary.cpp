#include "vantrel/loader/AssetsLibrary.h"

#include "animation/textures/LumenTextureAtlas.h"
#include "vantrel/loader/ExtLumenFactory.h"

namespace vantrel::loader {

AssetsLibrary::~AssetsLibrary() = default;

std::shared_ptr<lumen::textures::TextureAtlas> AssetsLibrary::getRigTextureAtlas(const std::string& id) const {
  if (!_factory) return nullptr;
  return std::dynamic_pointer_cast<rig::textures::LumenTextureAtlas>(_factory->getTextureAtlas(id));
}

}  // namespace vantrel::loader
