// Atlas files of skeletons: the first byte picks the byte source (odd: the
// zlib stream, even: the AMF3 bytes as they are), the rest is the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "animation/objects/ObjectDataParserAmf.h"
#include "animation/objects/amfReader/AmfFormatError.h"
#include "animation/textures/TextureData.h"
#include "host/zlib/AmfCompressedInput.h"
#include "host/zlib/BytesInput.h"
#include "host/zlib/InputError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::vector<std::uint8_t> file(data + 1, data + size);
  foundation::ValueMapPtr map;
  try {
    if (data[0] & 1) {
      host::zlib::AmfCompressedInput input(file);
      map = rig::objects::ObjectDataParserAmf::parseTextureAtlasDataFromInput(input);
    } else {
      host::zlib::BytesInput input(file);
      map = rig::objects::ObjectDataParserAmf::parseTextureAtlasDataFromInput(input);
    }
  } catch (const rig::objects::amfReader::AmfFormatError&) {
    return 0;
  } catch (const host::zlib::InputError&) {
    return 0;
  }
  if (!map) std::abort();
  for (const auto& [name, value] : *map)
    if (name != "__name" && !value.as<rig::textures::TextureData>()) std::abort();
  return 0;
}
