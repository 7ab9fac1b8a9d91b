/*
 * Picks a file for a base name, decodes it and hands the resulting texture to the callback. An ATF
 * file is uploaded as it is when the renderer supports the format and is otherwise decoded on the
 * CPU; PNG and then JPG are tried only when there is no ATF file. Where a route fails, the
 * placeholder from EmbedManager takes the texture's place. No state is kept between calls.
 */
#include "vantrel/loader/TextureLoadHelper.h"

#include <exception>
#include <vector>

#include "display/core/Lumen.h"
#include "display/textures/AtfToBitmapData.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "foundation/Cc.h"
#include "vantrel/EmbedManager.h"
#include "vantrel/loader/IAssetWrapper.h"

namespace vantrel::loader {

namespace {

// Copies the entry into a shared buffer. An empty read gives an empty vector, not a null pointer,
// so in loadTexture() null can stand for "no alpha file".
std::shared_ptr<std::vector<std::uint8_t>> bytesOf(const IAssetWrapper& wrapper, const std::string& path) {
  const std::string text = wrapper.getBytes(path);
  return std::make_shared<std::vector<std::uint8_t>>(text.begin(), text.end());
}

}  // namespace

// Tells only that a file is present, not that it decodes: true here can still end in the
// placeholder.
bool TextureLoadHelper::hasTexture(const IAssetWrapper& wrapper, const std::string& baseName) {
  return wrapper.hasFile(baseName + ".atf") || wrapper.hasFile(baseName + ".png") || wrapper.hasFile(baseName + ".jpg");
}

void TextureLoadHelper::loadTexture(const IAssetWrapper& wrapper, const std::string& baseName,
                                    const Callback& callback) {
  if (wrapper.hasFile(baseName + ".atf")) {
    auto data = bytesOf(wrapper, baseName + ".atf");
    auto alpha = wrapper.hasFile(baseName + "_a.atf") ? bytesOf(wrapper, baseName + "_a.atf") : nullptr;
    // With no current renderer or no ATF support control drops to the CPU decode, as it also does
    // after a null result or an exception.
    if (lumen::core::Lumen::current && lumen::core::Lumen::current->isAtfSupported()) {
      try {
        // The upload may reorder data; the software decode below needs it whole.
        auto copy = std::make_shared<std::vector<std::uint8_t>>(*data);
        if (auto texture = lumen::textures::LumenTexture::fromAtfData(copy, alpha)) {
          callback(texture);
          return;
        }
      } catch (const std::exception& e) {
        Cc::error(e.what());
      }
    }
    Cc::warnch("Assets", "Can't load ATF texture ", baseName, "! Decode texture using CPU");
    try {
      if (auto native = lumen::textures::AtfToBitmapData::convertToBitmap(data)) {
        callback(lumen::textures::LumenTexture::fromBitmapData(native));
        return;
      }
    } catch (const std::exception& e) {
      Cc::error(e.what());
    }
    Cc::warnch("Assets", "CPU decode failed ! Return missing txture");
    // Reached when both ATF routes failed; a PNG or JPG of the same name is not tried.
    callback(EmbedManager::getMissingTexture());
    return;
  }
  const std::string image = wrapper.hasFile(baseName + ".png")   ? baseName + ".png"
                            : wrapper.hasFile(baseName + ".jpg") ? baseName + ".jpg"
                                                                 : std::string();
  if (!image.empty()) {
    // The callback is captured by value, so it stays valid even if a wrapper answers after this
    // call has returned.
    wrapper.getBitmapData(image, [callback](std::shared_ptr<lumen::textures::NativeTextureWrapper> native) {
      // An image that does not decode gets the placeholder: the callback
      // always receives a texture.
      callback(native ? std::shared_ptr<lumen::textures::LumenTexture>(lumen::textures::LumenTexture::fromBitmapData(native))
                      : EmbedManager::getMissingTexture());
    });
    return;
  }
  Cc::errorch("Assets", "Texture " + baseName + " not found!");
  callback(EmbedManager::getMissingTexture());
}

}  // namespace vantrel::loader
