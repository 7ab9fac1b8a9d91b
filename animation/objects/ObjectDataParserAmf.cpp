/*
 * Parses skeletons and atlases by running an AmfReader over a byte source with a root processor
 * that gathers the result. Each entry builds the reader and the root on the stack, connects them,
 * reads, and then takes the data from the root. The byte-span forms wrap a copy of the bytes in a
 * BytesInput and follow the same path.
 */
#include "animation/objects/ObjectDataParserAmf.h"

#include <vector>

#include "animation/objects/RigData.h"
#include "animation/objects/amfReader/AmfReader.h"
#include "animation/objects/amfReader/atlas/AtlasRootReader.h"
#include "animation/objects/amfReader/skeleton/SkeletonRootReader.h"
#include "host/zlib/BytesInput.h"

namespace rig::objects {

std::shared_ptr<RigData> ObjectDataParserAmf::tempRigData;

std::shared_ptr<RigData> ObjectDataParserAmf::parseSkeletonDataInput(host::zlib::IDataInput& input) {
  amfReader::AmfReader reader(input);
  reader.noRefs();
  amfReader::skeleton::SkeletonRootReader root(&reader);
  reader.setProcessor(&root);
  reader.read();
  // Taken only after read() has returned, since the reading is what fills the root.
  return root.getData();
}

std::shared_ptr<RigData> ObjectDataParserAmf::parseSkeletonDataBytes(std::span<const std::uint8_t> bytes) {
  host::zlib::BytesInput input(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  return parseSkeletonDataInput(input);
}

foundation::ValueMapPtr ObjectDataParserAmf::parseTextureAtlasDataFromInput(host::zlib::IDataInput& input, float) {
  amfReader::AmfReader reader(input);
  amfReader::atlas::AtlasRootReader root(&reader);
  reader.noRefs();
  reader.setProcessor(&root);
  reader.read();
  return root.getData();
}

foundation::ValueMapPtr ObjectDataParserAmf::parseTextureAtlasDataFromBytes(std::span<const std::uint8_t> bytes, float scale) {
  host::zlib::BytesInput input(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  return parseTextureAtlasDataFromInput(input, scale);
}

}  // namespace rig::objects
