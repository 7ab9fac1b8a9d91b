// Skeleton files: the first byte picks the byte source (odd: the zlib
// stream, as files come; even: the AMF3 bytes as they are), the rest is the
// file. A malformed file must end in the reader's errors and nothing else;
// a file that reads must read the same twice and serve its lookups.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "animation/objects/ObjectDataParserAmf.h"
#include "animation/objects/RigData.h"
#include "animation/objects/amfReader/AmfFormatError.h"
#include "animation/utils/PartialAnimationData.h"
#include "animation/utils/RigDataCompare.h"
#include "host/zlib/AmfCompressedInput.h"
#include "host/zlib/BytesInput.h"
#include "host/zlib/InputError.h"

namespace {

std::shared_ptr<rig::objects::RigData> parse(bool compressed, const std::vector<std::uint8_t>& file) {
  if (compressed) {
    host::zlib::AmfCompressedInput input(file);
    return rig::objects::ObjectDataParserAmf::parseSkeletonDataInput(input);
  }
  host::zlib::BytesInput input(file);
  return rig::objects::ObjectDataParserAmf::parseSkeletonDataInput(input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool compressed = data[0] & 1;
  const std::vector<std::uint8_t> file(data + 1, data + size);
  std::shared_ptr<rig::objects::RigData> first;
  try {
    first = parse(compressed, file);
  } catch (const rig::objects::amfReader::AmfFormatError&) {
    return 0;
  } catch (const host::zlib::InputError&) {
    return 0;
  }
  if (!first) std::abort();
  rig::utils::RigDataCompare().compare(first.get(), parse(compressed, file).get());
  for (const auto& armature : first->armatureDataList()) {
    armature->setSkinData(std::nullopt);
    std::vector<std::string> names;
    for (const auto& animation : armature->animationDataList()) names.push_back(animation->name);
    if (!names.empty()) (void)armature->getPartialData(names);
    (void)armature->getTotalObjectCount();
  }
  first->dispose();
  return 0;
}
