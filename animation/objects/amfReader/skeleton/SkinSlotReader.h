/*
 * Declares the reader for one slot of a skin, reused by SkinReader for each slot of a list.
 */
#pragma once
#include <memory>

#include "animation/objects/amfReader/BaseAmfReader.h"

namespace rig::objects {
class SlotData;
}

namespace rig::objects::amfReader::skeleton {

class SkinSlotReader : public BaseAmfReader {
 public:
  explicit SkinSlotReader(AmfReader* reader) : BaseAmfReader(reader) {}

  // A fresh slot with an empty display array.
  void startRead();
  void onKeyFound(const std::string& key) override;
  void onArrayFound(std::int32_t length) override;
  std::shared_ptr<SlotData> getSkinSlotData() const { return _data; }

 private:
  std::shared_ptr<SlotData> _data;
  // Set only while the display key's value is awaited, so other arrays are refused.
  bool _listComing = false;
};

}  // namespace rig::objects::amfReader::skeleton
