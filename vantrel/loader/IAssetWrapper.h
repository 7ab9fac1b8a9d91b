#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumen::textures {
class NativeTextureWrapper;
}
namespace vantrel::sound {
class SoundExt;
}

namespace vantrel::loader {

// File access to one bundle. Entry names are names inside the bundle, never
// paths on the device.
class IAssetWrapper {
 public:
  virtual ~IAssetWrapper() = default;

  virtual void dispose() = 0;
  virtual bool hasFile(std::string_view path) const = 0;
  // The entry's content; the empty text when the bundle lacks it.
  virtual std::string getText(std::string_view path) const = 0;
  virtual std::vector<std::string> getFileList() const = 0;
  // The entry's bytes; empty when the bundle lacks it.
  virtual std::string getBytes(std::string_view path) const = 0;
  // The entry's size as the bundle records it, known before it is read; none
  // when the bundle lacks the entry or cannot tell.
  using BitmapCallback = std::function<void(std::shared_ptr<lumen::textures::NativeTextureWrapper>)>;
  // Decodes an image entry and calls back before returning; null when there
  // is no image to decode.
  virtual void getBitmapData(std::string_view path, const BitmapCallback& callback) const = 0;
  virtual std::optional<std::uint64_t> entrySize(std::string_view /*path*/) const { return std::nullopt; }
  // The entry as a sound. Only bundles of built-in resources hold sounds;
  // the others give none.
  virtual std::shared_ptr<sound::SoundExt> getSound(std::string_view /*path*/) const { return nullptr; }
};

}  // namespace vantrel::loader
