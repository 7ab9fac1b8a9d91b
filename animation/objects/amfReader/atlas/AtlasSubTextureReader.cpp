/*
 * Collects the fields of a sub-texture record as its keys arrive, then builds a TextureData from
 * them on request, once the record has been read.
 */
#include "animation/objects/amfReader/atlas/AtlasSubTextureReader.h"

#include "animation/textures/TextureData.h"

namespace rig::objects::amfReader::atlas {

// Each branch consumes one value. `rotated` is true just for the exact text "true"; null gives
// false, and a boolean value is a cast error.
void AtlasSubTextureReader::onKeyFound(const std::string& key) {
  if (is(key, "name")) _name = readText();
  else if (is(key, "x")) _x = _reader->readNumber();
  else if (is(key, "y")) _y = _reader->readNumber();
  else if (is(key, "width")) _width = _reader->readNumber();
  else if (is(key, "height")) _height = _reader->readNumber();
  else if (is(key, "frameX")) _frame_x = _reader->readNumber();
  else if (is(key, "frameY")) _frame_y = _reader->readNumber();
  else if (is(key, "frameWidth")) _frame_width = _reader->readNumber();
  else if (is(key, "frameHeight")) _frame_height = _reader->readNumber();
  else if (is(key, "rotated")) _rotated = readStringValue(key) == "true";
  else skip();
}

void AtlasSubTextureReader::onArrayFound(std::int32_t) { unexpectedArray("SubTexture"); }

std::shared_ptr<textures::TextureData> AtlasSubTextureReader::getTextureData() const {
  std::optional<foundation::geom::Rectangle> frame;
  // A frame needs both sizes above zero: width 40 with height 0 yields a texture without one.
  if (_frame_width > 0 && _frame_height > 0)
    frame = foundation::geom::Rectangle(_frame_x, _frame_y, _frame_width, _frame_height);
  return std::make_shared<textures::TextureData>(foundation::geom::Rectangle(_x, _y, _width, _height), frame, _rotated);
}

}  // namespace rig::objects::amfReader::atlas
