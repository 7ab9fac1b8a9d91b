/*
 * Declares the reader for one skin element, reused by ArmatureReader for each skin of a list.
 */
#pragma once
#include <memory>

#include "animation/objects/amfReader/BaseAmfReader.h"

namespace rig::objects {
class SkinData;
}

namespace rig::objects::amfReader::skeleton {

class SkinReader : public BaseAmfReader {
 public:
  explicit SkinReader(AmfReader* reader) : BaseAmfReader(reader) {}

  // A fresh skin without slots.
  void startRead();
  void onKeyFound(const std::string& key) override;
  void onArrayFound(std::int32_t length) override;
  std::shared_ptr<SkinData> getSkinData() const { return _data; }

 private:
  std::shared_ptr<SkinData> _data;
  // True from the slot key until its array starts or its value ends.
  bool _listComing = false;
};

}  // namespace rig::objects::amfReader::skeleton
