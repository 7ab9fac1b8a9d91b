/*
 * Reads one slot of a skin with its displays, which onArrayFound collects through a DisplayReader
 * and adds in file order.
 */
#include "animation/objects/amfReader/skeleton/SkinSlotReader.h"

#include <vector>

#include "animation/objects/DisplayData.h"
#include "animation/objects/SlotData.h"
#include "animation/objects/amfReader/skeleton/DisplayReader.h"

namespace rig::objects::amfReader::skeleton {

void SkinSlotReader::startRead() {
  _data = std::make_shared<SlotData>();
  _data->initArray(0);
}

// The z value is stored as read; SkeletonCheck refuses it later when it is outside 0 to 255.
void SkinSlotReader::onKeyFound(const std::string& key) {
  if (is(key, "name")) _data->name = readText();
  else if (is(key, "parent")) _data->parent = readText();
  else if (is(key, "z")) _data->zOrder = _reader->readIntNumber();
  else if (is(key, "blendMode")) _data->blendMode = readStringValue(key).value_or(std::string());
  else if (is(key, "display")) {
    _listComing = true;
    _reader->read();
    // Also resets the flag when the value was no array, or a later stray array would pass as
    // displays.
    _listComing = false;
  } else {
    skip();
  }
}

void SkinSlotReader::onArrayFound(std::int32_t length) {
  if (!_listComing) unexpectedArray("slot");
  _listComing = false;
  DisplayReader child(_reader);
  std::vector<std::shared_ptr<DisplayData>> displays;
  displays.reserve(expected(length));
  readElements(length, child, [&] { child.startRead(); }, [&](std::size_t) { displays.push_back(child.getDisplayData()); });
  // Sized by what was collected, not by the announced length.
  _data->initArray(displays.size());
  for (auto& d : displays) _data->addDisplayData(std::move(d));
}

}  // namespace rig::objects::amfReader::skeleton
