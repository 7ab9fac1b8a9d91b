/*
 * Reads one skin element: the slot key opens the way for onArrayFound, which runs a SkinSlotReader
 * over the array and stores the slots in file order.
 */
#include "animation/objects/amfReader/skeleton/SkinReader.h"

#include <vector>

#include "animation/objects/SkinData.h"
#include "animation/objects/amfReader/skeleton/SkinSlotReader.h"

namespace rig::objects::amfReader::skeleton {

void SkinReader::startRead() {
  _data = std::make_shared<SkinData>();
  // Sizes the slot list, as its use in onArrayFound shows; a skin without a slot key stays empty.
  _data->initSkinDataList(0);
}

void SkinReader::onKeyFound(const std::string& key) {
  if (is(key, "name")) _data->name = readText();
  else if (is(key, "slot")) {
    _listComing = true;
    _reader->read();
    _listComing = false;
  } else {
    skip();
  }
}

void SkinReader::onArrayFound(std::int32_t length) {
  if (!_listComing) unexpectedArray("skin");
  // Cleared at once, so the flag admits one array.
  _listComing = false;
  SkinSlotReader child(_reader);
  std::vector<std::shared_ptr<SlotData>> slots;
  slots.reserve(expected(length));
  readElements(length, child, [&] { child.startRead(); }, [&](std::size_t) { slots.push_back(child.getSkinSlotData()); });
  _data->initSkinDataList(slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i) _data->addSlotData(std::move(slots[i]), i);
}

}  // namespace rig::objects::amfReader::skeleton
