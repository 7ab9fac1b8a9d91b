// Reads arbitrary bytes as the zlib stream of a skeleton or atlas file, to
// its end. Only the byte source's InputError is expected.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/zlib/AmfCompressedInput.h"
#include "host/zlib/InputError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    host::zlib::AmfCompressedInput input(std::vector<std::uint8_t>(data, data + size));
    // Bytes one by one at first (the readers' usual path), then in blocks.
    for (int k = 0; k < 64; ++k) (void)input.readByte();
    (void)input.readDouble();
    std::string out;
    for (;;) {
      out.clear();
      input.readBytes(out, 4096);
    }
  } catch (const host::zlib::InputError&) {
  }
  return 0;
}
