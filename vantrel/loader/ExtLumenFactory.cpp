#include "vantrel/loader/ExtLumenFactory.h"

#include <exception>
#include <fstream>
#include <iterator>

#include "animation/factory/GfxObject.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "foundation/Cc.h"
#include "host/engine/Texture.h"
#include "host/zlib/AmfCompressedInput.h"

namespace vantrel::loader {
namespace {
bool readFile(const std::string& path, std::vector<std::uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}
}  // namespace

void ExtLumenFactory::gfxParseFiles(std::vector<std::uint8_t> skeletonBytes, std::vector<std::uint8_t> atlasBytes,
                                    std::shared_ptr<foundation::Object> atlasTexture) {
  rig::factory::GfxObject gfx;
  gfx.skeletonData = std::make_shared<host::zlib::AmfCompressedInput>(std::move(skeletonBytes));
  gfx.textureData = std::make_shared<host::zlib::AmfCompressedInput>(std::move(atlasBytes));
  gfx.textureAtlas = std::move(atlasTexture);
  readGfxObkect(gfx);
}

bool ExtLumenFactory::loadSkeletonFiles(const std::string& folder, const std::string& name) {
  std::vector<std::uint8_t> ske, atlas, png;
  const std::string base = folder + "/" + name;
  if (!readFile(base + ".ske", ske) || !readFile(base + ".atlas", atlas) || !readFile(base + ".png", png)) {
    Cc::errorch("ExtLumenFactory", "Missing skeleton files of " + name + " in " + folder);
    return false;
  }
  try {
    auto native = host::engine::Texture::fromPng(png);
    if (!native) {
      Cc::errorch("ExtLumenFactory", "Unreadable atlas picture " + base + ".png");
      return false;
    }
    auto texture = lumen::textures::LumenTexture::fromBitmapData(
        lumen::textures::NativeTextureWrapper::getTextureWrapper(native));
    gfxParseFiles(std::move(ske), std::move(atlas), texture);
  } catch (const std::exception& e) {
    Cc::errorch("ExtLumenFactory", "Unreadable skeleton " + name + ": " + e.what());
    return false;
  }
  return true;
}

}  // namespace vantrel::loader
