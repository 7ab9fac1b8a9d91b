/*
 * Turns an optional source pointer into the reference that ObjectDataParserAmf takes, so a missing
 * source ends here while parse errors pass through to the caller.
 */
#include "animation/objects/DataParser.h"

#include "animation/objects/ObjectDataParserAmf.h"
#include "animation/objects/RigData.h"

namespace rig::objects {

std::shared_ptr<RigData> DataParser::parseData(host::zlib::IDataInput* rawData) {
  if (!rawData) return nullptr;
  return ObjectDataParserAmf::parseSkeletonDataInput(*rawData);
}

foundation::ValueMapPtr DataParser::parseTextureAtlasData(host::zlib::IDataInput* textureAtlasData, float scale) {
  if (!textureAtlasData) return nullptr;
  return ObjectDataParserAmf::parseTextureAtlasDataFromInput(*textureAtlasData, scale);
}

}  // namespace rig::objects
