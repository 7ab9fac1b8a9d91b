#pragma once
#include <functional>
#include <memory>
#include <string>

namespace lumen::textures {
class LumenTexture;
}

namespace vantrel::loader {

class IAssetWrapper;

// Loads one texture by base name B from a bundle: B + ".atf" (DXT5, with
// B + "_a.atf" as alpha), else B + ".png" (or ".jpg"). The callback always
// gets exactly one texture: the missing-texture placeholder when nothing
// could be loaded.
class TextureLoadHelper {
 public:
  TextureLoadHelper() = delete;

  using Callback = std::function<void(std::shared_ptr<lumen::textures::LumenTexture>)>;

  static void loadTexture(const IAssetWrapper& wrapper, const std::string& baseName, const Callback& callback);
  static bool hasTexture(const IAssetWrapper& wrapper, const std::string& baseName);
};

}  // namespace vantrel::loader
