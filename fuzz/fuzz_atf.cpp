// Reads arbitrary bytes as an ATF file: the header, the DXT block and the
// software decoder. Only the reader's argument errors are expected.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "display/textures/AtfReader.h"
#include "display/textures/AtfToBitmapData.h"
#include "display/textures/NativeTextureWrapper.h"
#include "foundation/errors/ArgumentError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto bytes = std::make_shared<std::vector<std::uint8_t>>(data, data + size);
  try {
    lumen::textures::AtfReader reader(bytes, 0);
    reader.readHeader();
    if (auto block = reader.getDxtBytes(false)) (void)block->size();
  } catch (const foundation::errors::ArgumentError&) {
  }
  try {
    if (auto wrapper = lumen::textures::AtfToBitmapData::convertToBitmap(bytes)) wrapper->dispose();
  } catch (const foundation::errors::ArgumentError&) {
  }
  return 0;
}
