// Reads arbitrary bytes as a zip bundle held in memory: the entry list, each
// entry's size, bytes and text, and each entry as a picture. Nothing may
// throw; a broken archive is an empty bundle, a broken entry reads empty.
#include <cstddef>
#include <cstdint>
#include <string>

#include "display/textures/NativeTextureWrapper.h"
#include "vantrel/loader/ZipAssetWrapper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vantrel::loader::ZipAssetWrapper zip(std::string(reinterpret_cast<const char*>(data), size));
  for (const std::string& name : zip.getFileList()) {
    if (!zip.hasFile(name)) __builtin_trap();
    const auto declared = zip.entrySize(name);
    const std::string bytes = zip.getBytes(name);
    if (declared && bytes.size() > *declared) __builtin_trap();
    (void)zip.getText(name);
    zip.getBitmapData(name, [](const auto& texture) {
      if (texture) texture->dispose();
    });
  }
  (void)zip.getBytes("missing");
  zip.dispose();
  (void)zip.getFileList();
  lumen::textures::NativeTextureWrapper::destroyAllTextures();
  return 0;
}
