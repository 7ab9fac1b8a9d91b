#include "vantrel/loader/resourceDecoders/NativeTextureDecoder.h"

#include "animation/textures/NativeTextureContent.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "vantrel/loader/AssetManager.h"

namespace vantrel::loader::resourceDecoders {

void NativeTextureDecoder::decode(const foundation::Value& item, const std::string& libId) {
  _lastError.clear();
  // Loading items deliver the wrapper itself; skeletal readers wrap it.
  std::shared_ptr<lumen::textures::NativeTextureWrapper> wrapper = item.as<lumen::textures::NativeTextureWrapper>();
  if (!wrapper)
    if (auto content = item.as<rig::textures::NativeTextureContent>()) wrapper = content->wrapper;
  if (!wrapper) {
    refuse("Texture " + libId + " refused: the loaded item is no image");
    return;
  }
  // A second download of one picture must not end the frame with the
  // registry's error.
  if (AssetManager::hasTexture(libId)) {
    refuse("Texture " + libId + " refused: registration already exists for name: " + libId);
    return;
  }
  AssetManager::addTexture(libId, lumen::textures::LumenTexture::fromBitmapData(wrapper, false, false, 1));
}

}  // namespace vantrel::loader::resourceDecoders
