#include "animation/objects/amfReader/atlas/AtlasRootReader.h"

#include "animation/objects/amfReader/AmfFormatError.h"
#include "animation/objects/amfReader/AmfReader.h"
#include "animation/objects/amfReader/BaseAmfReader.h"
#include "animation/objects/amfReader/atlas/AtlasSubTextureReader.h"
#include "animation/textures/TextureData.h"

namespace rig::objects::amfReader::atlas {

void AtlasRootReader::onKeyFound(const std::string& key) {
  if (BaseAmfReader::is(key, "name")) {
    if (auto text = BaseAmfReader::textOf(_reader->read())) textureAtlasData->set("__name", *text);
    else textureAtlasData->set("__name", foundation::Value());
  } else if (BaseAmfReader::is(key, "SubTexture")) {
    _listComing = true;
    _reader->read();
    _listComing = false;
  } else {
    _reader->read();
  }
}

// g++ 12 takes the object slot of a freshly made Value for uninitialised
// when this is inlined into the loop below; it is not.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
void AtlasRootReader::storeTexture(const std::string& name, std::shared_ptr<textures::TextureData> texture) {
  textureAtlasData->set(name, foundation::Value(std::move(texture)));
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void AtlasRootReader::onArrayFound(std::int32_t length) {
  // Only "SubTexture" announces a list; any other array would put the
  // stream out of step.
  if (!_listComing) throw AmfFormatError("Unexpected array in atlas");
  _listComing = false;
  AtlasSubTextureReader sub(_reader);
  _reader->setProcessor(&sub);
  for (std::int32_t k = 0; k < length; ++k) {
    _reader->read();
    if (_reader->lastMarker() != AmfReader::OBJECT) throw AmfFormatError("AMF list element is not an object");
    storeTexture(sub.getTextureName(), sub.getTextureData());
  }
  _reader->setProcessor(this);
}

}  // namespace rig::objects::amfReader::atlas
