/*
 * Lets go of the sources and the atlas; shared ones live on while others hold them.
 */
#include "animation/objects/DecompressedData.h"

#include "host/zlib/IDataInput.h"

namespace rig::objects {

void DecompressedData::dispose() {
  rigData.reset();
  textureAtlasData.reset();
  textureAtlasBytes.clear();
  textureAtlas.reset();
}

}  // namespace rig::objects
